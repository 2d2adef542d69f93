// SPDX-License-Identifier: GPL-3.0-or-later
// The submarine's weapons and controls: fire patterns and their cost, the fire and bomb
// latches, superfast and laser, the joystick, and the special-weapons panel.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "play_fixture.h"

namespace tw::test {
namespace {

namespace vk = platform::vk;
using game::gsBriefing;
using game::gsPlay;
using Steps = std::vector<std::pair<int, int>>;

// missilesAfter can go below zero: a pattern is fired whole even when fewer missiles are left, as
// with the quad, where 2 - 4 = -2.
struct PatternCase {
  const char* what;
  bool simple, twin, triple, quad;
  int missiles;
  Steps steps;  // (DX, DY) of the shots, in slot order
  int missilesAfter;
  bool lifeLost;
};

class FirePatterns : public testing::TestWithParam<PatternCase> {};

TEST_P(FirePatterns, OnePressFiresThePatternAndPaysForEachShot) {
  const PatternCase& c = GetParam();
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  // A case sets one of the four flags, and the quick start's own choice must be overwritten too.
  g.FireSimple = c.simple;
  g.FireDouble = c.twin;
  g.FireTriple = c.triple;
  g.FireQuad = c.quad;
  g.Missiles = c.missiles;
  // Read before the key is pressed, as the base from which the shots' places are worked out.
  const int muzzleX = t.Sub().X + 40, y = t.Sub().Y;
  t.Press('W');
  // The loop below reads these slots, so the test stops here if the count is wrong.
  ASSERT_EQ(g.PlayerShots.Count(), static_cast<int>(c.steps.size())) << c.what;
  for (size_t i = 0; i < c.steps.size(); ++i) {
    const game::TSprite& s = *g.PlayerShots[static_cast<int>(i)];
    EXPECT_EQ(std::make_pair(s.DX, s.DY), c.steps[i]) << c.what << " shot " << i;
    EXPECT_EQ(s.X, muzzleX + s.DX) << "created at the muzzle and moved once";
    // Shots start 10 below the submarine's y and have moved once: the second shot of the double,
    // with a step of -1, stands at y + 9.
    EXPECT_EQ(s.Y, y + 10 + s.DY);
  }
  EXPECT_EQ(g.Missiles, c.missilesAfter) << c.what;
  EXPECT_EQ(t.Count(kShotSound), 1) << "one sound per volley";
  // Zero missiles or fewer cost the life at the end of the same frame, without the death delay.
  EXPECT_EQ(g.GameScreen, c.lifeLost ? gsBriefing : gsPlay) << c.what;
  EXPECT_EQ(g.DeathNoAmmo, c.lifeLost);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FirePatterns,
    testing::Values(
        PatternCase{"simple", true, false, false, false, 100, {{8, 0}}, 99, false},
        PatternCase{"double", false, true, false, false, 100, {{8, 1}, {8, -1}}, 98, false},
        PatternCase{"triple", false, false, true, false, 100, {{8, 0}, {8, 1}, {8, -1}}, 97, false},
        PatternCase{
            "quad", false, false, false, true, 100, {{8, 1}, {8, -1}, {8, 2}, {8, -2}}, 96, false},
        PatternCase{"quad with 2 missiles fires all four and loses the life",
                    false,
                    false,
                    false,
                    true,
                    2,
                    {{8, 1}, {8, -1}, {8, 2}, {8, -2}},
                    -2,
                    true},
        PatternCase{"the last missile", true, false, false, false, 1, {{8, 0}}, 0, true}));

TEST(FireKey, FiresOncePerPressAndNotWithoutShipsToSink) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.game.Hold('W');
  t.Frames(5);
  EXPECT_EQ(g.PlayerShots.Count(), 1) << "holding the key fires once";
  t.game.Release('W');
  // This frame sees the key up and opens the latch. Without it the next press would count as the
  // same hold.
  t.Frames(1);
  t.Press('W');
  EXPECT_EQ(g.PlayerShots.Count(), 2);
  // Two presses at one missile each take 100 to 98.
  EXPECT_EQ(g.Missiles, 98);

  // The frame that follows lets the key be seen as up, so the dead key below is due to the count
  // and not to the latch.
  g.ShipsToSink = 0;
  t.Frames(1);
  t.Press('W');
  EXPECT_EQ(g.PlayerShots.Count(), 2) << "nothing to sink: W is dead";
  g.FireDown = true;
  t.Press('X');
  ASSERT_EQ(g.PlayerShots.Count(), 3) << "the bomb still drops";
  const game::TSprite& bomb = *g.PlayerShots[2];
  // A bomb falls straight down by 6 a frame, while the simple shot flies right by 8.
  EXPECT_EQ(std::make_pair(bomb.DX, bomb.DY), std::make_pair(0, 6));
  EXPECT_EQ(g.Missiles, 97);
}

TEST(BombKey, NeedsTheDownwardShotAndAReleaseBetweenBombs) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.Press('X');
  EXPECT_EQ(g.PlayerShots.Count(), 0) << "FireDown is off in the quick start";
  g.FireDown = true;
  t.game.Hold('X');
  // Four frames with the key down drop a single bomb, and the latch stays closed until a frame
  // sees the key up.
  t.Frames(4);
  EXPECT_EQ(g.PlayerShots.Count(), 1);
  EXPECT_FALSE(g.CanBomb);
  t.game.Release('X');
  t.Frames(1);
  EXPECT_TRUE(g.CanBomb);
}

TEST(SuperFast, FiresAFreeStraightShotEveryFrameWhileHeld) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  // The quad pattern is chosen to show that superfast ignores it: its shots would have steps of 1
  // and 2 in y.
  g.FireSimple = false;
  g.FireQuad = true;
  g.SuperFastActive = true;
  // The effect is timed from here, so it must be set together with the flag.
  g.SuperFastTimer = t.Now();
  t.game.Hold('W');
  t.game.Hold(vk::Down);  // unlike the laser, superfast fires on the move
  t.Frames(5);
  t.game.Release(vk::Down);
  // Five frames give five shots. The latch that allows one shot per press does not hold them back.
  ASSERT_EQ(g.PlayerShots.Count(), 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(g.PlayerShots[i]->DY, 0);
  // The shots cost nothing, and they use their own stream in place of the usual shot sound.
  EXPECT_EQ(g.Missiles, 100);
  EXPECT_EQ(t.Count("StreamPlay 17 fast.wav"), 5);
  EXPECT_EQ(t.Count(kShotSound), 0);
  t.game.Release('W');
  // The stream stops in the frame that sees the key up, and that frame also opens the latch for
  // normal fire.
  t.Frames(1);
  EXPECT_EQ(t.Count("StreamStop fast.wav"), 1);
  EXPECT_TRUE(g.CanFire);
}

TEST(Laser, OneSegmentPerFrameWhileStillAndNothingWhileMoving) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.LaserActive = true;
  g.LaserTimer = t.Now();
  // The beams grow while no shot is created, which shows that the laser is tried before superfast.
  g.SuperFastActive = true;  // both running: the laser wins
  g.SuperFastTimer = t.Now();
  t.game.Hold('W');
  t.Frames(3);
  // Segments stay in their table, so the count grows by one for a frame of firing and keeps its
  // value while the submarine moves.
  EXPECT_EQ(g.LaserBeams.Count(), 3);
  EXPECT_EQ(g.PlayerShots.Count(), 0);
  EXPECT_EQ(g.Missiles, 100);
  const game::TSprite& beam = *g.LaserBeams[0];
  EXPECT_EQ(beam.Y, t.Sub().Y) << "a beam starts at the submarine's own y";
  // W is still down, so it is the arrow that stops the beam.
  t.game.Hold(vk::Up);
  t.Frames(3);
  EXPECT_EQ(g.LaserBeams.Count(), 3) << "an arrow held stops the beam";
  t.game.Release(vk::Up);
  t.Frames(2);
  // The beam resumes without a new press: 3 segments and 2 more frames make 5.
  EXPECT_EQ(g.LaserBeams.Count(), 5);
  t.game.Release('W');
  t.Frames(1);
  EXPECT_EQ(t.Count("StreamStop Laser.wav"), 1);
  EXPECT_FALSE(t.game.h.StreamPlaying(t.cx().sounds.handles[shell::StreamLaser]));
}

TEST(Effects, RunOutAfterTheirTime) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.InvincibleActive = g.SuperFastActive = g.LaserActive = true;
  g.InvincibleTimer = g.SuperFastTimer = g.LaserTimer = t.Now();
  t.game.Ms(5000);
  EXPECT_TRUE(g.InvincibleActive);
  t.game.Ms(34);
  EXPECT_FALSE(g.InvincibleActive);
  EXPECT_TRUE(g.SuperFastActive);
  // Superfast and the laser last 7 s, not a second less.
  t.game.Ms(1950);
  EXPECT_TRUE(g.SuperFastActive);
  EXPECT_TRUE(g.LaserActive);
  t.game.Ms(50);
  EXPECT_FALSE(g.SuperFastActive);
  EXPECT_FALSE(g.LaserActive);
}

// dx and dy are -1, 0 or 1. An axis moves the submarine below 10000 or above 60000, and both
// bounds belong to the dead zone. A reading of 0 on both axes means no joystick, and so no
// movement.
struct JoyCase {
  uint16_t x, y;
  int dx, dy;  // in steps of Speed
};

class JoystickAxes : public testing::TestWithParam<JoyCase> {};

TEST_P(JoystickAxes, MoveBeyondTheDeadZonesOnly) {
  const JoyCase& c = GetParam();
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.UseKeyboard = false;
  g.UseJoystick = true;
  // Away from the left edge, where a step to the left could be cut short.
  t.Sub().X = 400;
  t.game.h.SetJoystick({c.x, c.y, false, false});
  t.Frames(1);
  EXPECT_EQ(t.Sub().X, 400 + c.dx * g.Speed) << c.x << "," << c.y;
  EXPECT_EQ(t.Sub().Y, 300 + c.dy * g.Speed) << c.x << "," << c.y;
}

// In the last case y is 0, so x = 65535 does not move right and the submarine goes up.
INSTANTIATE_TEST_SUITE_P(DeadZones, JoystickAxes,
                         testing::Values(JoyCase{0, 0, 0, 0},          // no joystick
                                         JoyCase{0, 32768, -1, 0},     // x = 0 moves left
                                         JoyCase{32768, 0, 0, -1},     // y = 0 moves up
                                         JoyCase{32768, 32768, 0, 0},  // centred
                                         JoyCase{9999, 32768, -1, 0},  // left zone
                                         JoyCase{10000, 32768, 0, 0},  // its bound
                                         JoyCase{32768, 9999, 0, -1},  // up zone
                                         JoyCase{60001, 32768, 1, 0},  // right zone
                                         JoyCase{60000, 32768, 0, 0},  // its bound
                                         JoyCase{60001, 60001, 1, 1},  // down-right
                                         JoyCase{32768, 60001, 0, 1},  // down
                                         JoyCase{32768, 60000, 0, 0},  // its bound
                                         JoyCase{5000, 5000, -1, -1},  // up-left
                                         JoyCase{65535, 0, 0, -1}));   // right needs y > 0

TEST(Joystick, ButtonOneFiresTheSingleShotAndDelaysTheBomb) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.UseKeyboard = false;  // the options screen selects one device or the other
  g.UseJoystick = true;
  g.FireSimple = false;
  g.FireQuad = true;  // the joystick ignores the patterns
  // Both buttons are down from the first frame, so the test shows which one acts first.
  t.game.h.SetJoystick({32768, 32768, true, true});
  t.Frames(1);
  ASSERT_EQ(g.PlayerShots.Count(), 1) << "button 1 fired; button 2 waits a frame";
  EXPECT_EQ(g.PlayerShots[0]->DY, 0);
  // The bomb comes one frame after the shot, and both buttons are still held.
  t.Frames(1);
  ASSERT_EQ(g.PlayerShots.Count(), 2) << "the bomb, without the downward shot bought";
  EXPECT_EQ(g.PlayerShots[1]->DY, 6);
  t.Frames(3);
  EXPECT_EQ(g.PlayerShots.Count(), 2) << "both buttons latch";
  // The shot and the bomb cost one missile each.
  EXPECT_EQ(g.Missiles, 98);
}

// Which stock a click on the panel used, by cell.
enum class Used { Nothing, AirRaid, Invincibility, Special, SuperFast, Laser, Missiles };

// used is the stock that a click at x, y must take from, or Nothing for the gaps between cells.
struct PanelCase {
  int x, y;
  Used used;
};

class PanelCells : public testing::TestWithParam<PanelCase> {};

TEST_P(PanelCells, ClickInsideTheirExclusiveBounds) {
  const PanelCase& c = GetParam();
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  // Model 2 and a score above 5000 meet the needs of the laser and of the missiles, so a click
  // that does nothing has missed its cell.
  g.SubModel = 2;
  g.Score = 6000;
  // Equal stocks let the test tell which one went down.
  g.AirRaids = g.Invincibilities = g.Specials = g.SuperFasts = g.Lasers = 5;
  t.game.ClickAt(c.x, c.y);
  // The first stock found below 5 is reported. The missiles are tested the other way round, since
  // their cell adds 5 to the 100 of the quick start.
  const Used used = g.AirRaids < 5          ? Used::AirRaid
                    : g.Invincibilities < 5 ? Used::Invincibility
                    : g.Specials < 5        ? Used::Special
                    : g.SuperFasts < 5      ? Used::SuperFast
                    : g.Lasers < 5          ? Used::Laser
                    : g.Missiles == 105     ? Used::Missiles
                                            : Used::Nothing;
  EXPECT_EQ(used, c.used) << "click at " << c.x << "," << c.y;
}

// Points on both sides of an edge fix it: 668 and 709 work and 667 and 710 do not, so the air raid
// needs 667 < x < 710. Its rows run from 2 to 30, but its neighbours' from 3 to 29, which is why y
// = 2 fails at x = 730.
INSTANTIATE_TEST_SUITE_P(
    Bounds, PanelCells,
    testing::Values(PanelCase{668, 2, Used::AirRaid}, PanelCase{709, 30, Used::AirRaid},
                    PanelCase{667, 15, Used::Nothing}, PanelCase{710, 15, Used::Nothing},
                    PanelCase{713, 15, Used::Nothing}, PanelCase{714, 3, Used::Invincibility},
                    PanelCase{755, 29, Used::Invincibility}, PanelCase{730, 2, Used::Nothing},
                    PanelCase{730, 30, Used::Nothing}, PanelCase{756, 15, Used::Nothing},
                    PanelCase{757, 3, Used::Special}, PanelCase{768, 29, Used::Special},
                    PanelCase{770, 2, Used::Nothing}, PanelCase{700, 31, Used::Nothing},
                    PanelCase{700, 32, Used::Nothing}, PanelCase{668, 33, Used::SuperFast},
                    PanelCase{712, 56, Used::SuperFast}, PanelCase{713, 40, Used::Nothing},
                    PanelCase{714, 33, Used::Laser}, PanelCase{755, 56, Used::Laser},
                    PanelCase{756, 40, Used::Nothing}, PanelCase{757, 33, Used::Missiles},
                    PanelCase{760, 57, Used::Nothing}));

// The position picks the cell: x = 690 is superfast, 730 the laser and 760 the missiles, with y =
// 45 in the lower row.
struct RequirementCase {
  const char* what;
  int level, subModel, missiles, score;
  int x, y;
  bool works;
};

class PanelRequirements : public testing::TestWithParam<RequirementCase> {};

TEST_P(PanelRequirements, AreCheckedBeforeTheStockIsUsed) {
  const RequirementCase& c = GetParam();
  PlayTest t(c.level);
  t.NoSpawns();
  auto& g = t.g();
  g.SubModel = c.subModel;
  g.Missiles = c.missiles;
  g.Score = c.score;
  // One of each is in stock, so a refusal comes from the level, model, missiles or score.
  g.SuperFasts = g.Lasers = 1;
  t.game.ClickAt(c.x, c.y);
  // A flag shows that superfast or the laser started, and a changed missile count that missiles
  // were bought.
  const bool worked = g.SuperFastActive || g.LaserActive || g.Missiles != c.missiles;
  EXPECT_EQ(worked, c.works) << c.what;
}

// Pairs of cases set the limits: 21 missiles start superfast and 20 do not, and 5001 points buy
// missiles where 5000 do not. Levels 4 and 8 are boss levels.
INSTANTIATE_TEST_SUITE_P(
    Rules, PanelRequirements,
    testing::Values(RequirementCase{"superfast", 3, 1, 21, 0, 690, 45, true},
                    RequirementCase{"superfast with 20 missiles", 3, 1, 20, 0, 690, 45, false},
                    RequirementCase{"superfast on model 0", 3, 0, 50, 0, 690, 45, false},
                    RequirementCase{"superfast on a boss level", 4, 2, 50, 0, 690, 45, false},
                    RequirementCase{"laser on model 2", 3, 2, 50, 0, 730, 45, true},
                    RequirementCase{"laser on model 1", 3, 1, 50, 0, 730, 45, false},
                    RequirementCase{"laser on a boss level", 8, 2, 50, 0, 730, 45, false},
                    RequirementCase{"missiles above 5000", 3, 0, 50, 5001, 760, 45, true},
                    RequirementCase{"missiles at 5000", 3, 0, 50, 5000, 760, 45, false}));

TEST(Panel, AirRaidAndBurstCreateTheirShots) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.game.ClickAt(690, 15);
  // The six shots fill slots 0 to 5, and the burst below takes the eight after them.
  ASSERT_EQ(g.PlayerShots.Count(), 6);
  for (int i = 0; i < 6; ++i) {
    // The shots form a slanted row: the last, with i = 5, is at x = 560, y = 106.
    EXPECT_EQ(g.PlayerShots[i]->X, 310 + 50 * i);
    EXPECT_EQ(g.PlayerShots[i]->Y, 81 + 5 * i);
    EXPECT_EQ(std::make_pair(g.PlayerShots[i]->DX, g.PlayerShots[i]->DY), std::make_pair(1, 3));
  }
  EXPECT_EQ(g.AirRaids, 0);
  EXPECT_EQ(t.Count("PlaySound RaidAerien.wav"), 1);
  EXPECT_EQ(g.Missiles, 100) << "no missile used";

  t.game.ClickAt(760, 15);
  ASSERT_EQ(g.PlayerShots.Count(), 14);
  const Steps burst = {{0, 3}, {0, -3}, {3, 0}, {-3, 0}, {3, 3}, {3, -3}, {-3, 3}, {-3, -3}};
  for (int i = 0; i < 8; ++i) {
    // The six shots of the air raid are still in play, so the burst starts at slot 6.
    const game::TSprite& s = *g.PlayerShots[6 + i];
    EXPECT_EQ(std::make_pair(s.DX, s.DY), burst[i]);
    // The place is that of creation: a shot with a step of 3 would be 3 off after one move.
    EXPECT_EQ(s.X, t.Sub().X) << "from the submarine's corner";
    EXPECT_EQ(s.Y, t.Sub().Y + 10);
  }
  EXPECT_EQ(g.Specials, 0);
}

TEST(Panel, BurstDoesNothingOnceTheSubmarineIsGone) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.Health = 0;
  // The first frame starts the death, and the second takes the wreck out of its slot.
  t.Frames(2);
  ASSERT_TRUE(g.PlayerDying);
  ASSERT_EQ(g.Submarine(), nullptr);
  t.game.ClickAt(760, 15);
  // The burst needs the submarine's place, so without one the click must leave the stock as it
  // was.
  EXPECT_EQ(g.Specials, 1);
  EXPECT_EQ(g.PlayerShots.Count(), 0);
}

}  // namespace
}  // namespace tw::test
