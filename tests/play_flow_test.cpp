// SPDX-License-Identifier: GPL-3.0-or-later
// Level and life flow: the end of a level and what follows, lost lives by each cause, the end
// of the game, and the air and fuel that a life depends on.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/Weapons.h"
#include "play_fixture.h"

namespace tw::test {
namespace {

using game::gsBriefing;
using game::gsGameOver;
using game::gsPlay;
using game::gsShop;

// Sinks the last ship with a shot; returns the time of that frame.
int64_t sinkLastShip(PlayTest& t) {
  // With one ship left, a single hit ends the level.
  t.g().ShipsToSink = 1;
  t.AddEnemy(400, 300);
  // The shot stands still inside the enemy's hit box, which spans 403 to 479 in x and 303 to 349
  // in y, so it hits in the next frame.
  game::FireShot(t.g(), t.cx(), 420, 310, 0, 0, true);
  // Read before the frame runs, because the rules stamp their timers with the time at which the
  // frame starts.
  const int64_t hit = t.Now();
  t.Frames(1);
  return hit;
}

// Runs frames until the screen is no longer `screen`; the time of the frame that left it.
int64_t runWhile(PlayTest& t, uint8_t screen, int maxFrames = 1000) {
  for (int i = 0; i < maxFrames; ++i) {
    // Taken before the frame, so the result is the time the rules saw when they changed the
    // screen, not the time after it.
    const int64_t now = t.Now();
    t.Frames(1);
    if (t.g().GameScreen != screen) return now;
  }
  // A screen that did not change gives -1, which fails the callers' lower bounds on the elapsed
  // time.
  return -1;
}

// next is the screen that follows the level. The shop comes before a boss level, as after 3 and
// 39, and the briefing before the others.
struct LevelEndCase {
  int level;
  uint8_t next;
};

class LevelEnd : public testing::TestWithParam<LevelEndCase> {};

TEST_P(LevelEnd, FollowsALittleOverASecondAfterTheLastHit) {
  const LevelEndCase& c = GetParam();
  PlayTest t(c.level);
  // Without this a new enemy could arrive and upset the count of ships below.
  t.NoSpawns();
  auto& g = t.g();
  const int64_t hit = sinkLastShip(t);
  EXPECT_EQ(g.ShipsToSink, 0);
  EXPECT_EQ(g.Ships.Count(), 1) << "the enemies vanish with the last hit";
  EXPECT_EQ(g.LevelEndTimer, hit);
  const int64_t left = runWhile(t, gsPlay);
  // Exactly 1000 ms is not enough. The change comes on the first frame past it, so at most one
  // frame of about 17 ms is added.
  EXPECT_GT(left - hit, 1000);
  EXPECT_LE(left - hit, 1017) << "on the first frame after the second";
  EXPECT_EQ(g.GameScreen, c.next);
  EXPECT_EQ(g.Level, c.level + 1);
  // A boss's life is held at 24 by the rest of that frame.
  EXPECT_EQ(g.ShipsToSink, std::min(3 * (c.level + 1), c.next == gsShop ? 24 : 1000));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelEnd,
                         testing::Values(LevelEndCase{3, gsShop}, LevelEndCase{5, gsBriefing},
                                         LevelEndCase{4, gsBriefing}, LevelEndCase{39, gsShop},
                                         LevelEndCase{41, gsBriefing}));

TEST(LevelEndCheck, EndsTheShotsLoopOfTheFrameThatMovesOn) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  // The frames that follow stop as soon as the next one will be past the second, so both shots are
  // added just before the frame that ends the level.
  const int64_t hit = sinkLastShip(t);
  while (t.Now() - hit <= 1000) t.Frames(1);
  game::FireShot(g, t.cx(), 100, 200, 1, 0, true);  // slot 0
  game::FireShot(g, t.cx(), 100, 200, 1, 0, true);  // slot 1
  t.Frames(1);
  ASSERT_EQ(g.GameScreen, gsShop);
  // Both shots step by 1 in x, so 101 marks a shot that was moved and 100 one that the loop did
  // not reach.
  EXPECT_EQ(g.PlayerShots[0]->X, 101) << "slot 0 was updated before the check";
  EXPECT_EQ(g.PlayerShots[1]->X, 100) << "the loop ended after the first pair";
}

TEST(QuickStart, ThirdKillOpensTheShopAfterASecond) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.ShipsToSink = 3;  // the quick start's own count
  // The enemy and the shot are placed afresh for each kill, and one frame is enough to sink it.
  for (int kill = 0; kill < 3; ++kill) {
    t.AddEnemy(400, 300);
    game::FireShot(g, t.cx(), 420, 310, 0, 0, true);
    t.Frames(1);
  }
  EXPECT_EQ(g.ShipsToSink, 0);
  // The quick start begins with 4000 points and a kill adds 150, which makes 4450.
  EXPECT_EQ(g.Score, 4000 + 3 * 150);
  t.game.Ms(1000);
  EXPECT_EQ(g.GameScreen, gsPlay);
  t.Frames(2);
  EXPECT_EQ(g.GameScreen, gsShop);
  EXPECT_EQ(g.Level, 4);
}

// The order matters: a cause's number is its index in the flags array of the test below.
enum class Cause { Health, Air, Ammo, Collision };

struct DeathCase {
  Cause cause;
  bool delayed;  // after the 1100 ms death delay
};

class LostLife : public testing::TestWithParam<DeathCase> {};

TEST_P(LostLife, LeadsToTheBriefingWithItsCause) {
  const DeathCase& c = GetParam();
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.Frames(1);  // the submarine has its hit box
  const int lives = g.Lives;
  switch (c.cause) {
    case Cause::Health:
      // Low enough for a single enemy shot to use up.
      g.Health = 2;
      game::FireShot(g, t.cx(), t.Sub().X + 30, t.Sub().Y, 0, 0, false);
      break;
    case Cause::Air:
      g.Air = 1;
      // The timer is set back by a second so that the last unit of air drains at once, not after a
      // wait.
      g.AirDrainTimer = t.Now() - 1000;
      break;
    case Cause::Ammo:
      g.Missiles = 0;
      break;
    case Cause::Collision:
      // Placed 40 to the right, the enemy overlaps the submarine's hit box.
      t.AddEnemy(t.Sub().X + 40, t.Sub().Y);
      break;
  }
  const int64_t start = t.Now();
  const int64_t left = runWhile(t, gsPlay);
  if (c.delayed) {
    // The death starts in the first frame or the one after it, and the delay then ends on a frame
    // boundary, hence the two frames of slack.
    EXPECT_GT(left - start, 1100);
    EXPECT_LE(left - start, 1100 + 34);
  } else {
    EXPECT_EQ(left, start) << "at the end of the same frame";
  }
  EXPECT_EQ(g.GameScreen, gsBriefing);
  EXPECT_EQ(g.Lives, lives - 1);
  // In the order of Cause, so that the loop can compare an index with the cause.
  const bool* flags[] = {&g.DeathNoHealth, &g.DeathNoAir, &g.DeathNoAmmo, &g.DeathCollision};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(*flags[i], i == static_cast<int>(c.cause)) << "flag " << i << " in the briefing";
  }
  EXPECT_GE(g.Health, 10);
  EXPECT_GE(g.Air, 1);
  // The flags last through the briefing, and the new life must start without them.
  runWhile(t, gsBriefing);
  EXPECT_EQ(g.GameScreen, gsPlay);
  for (const bool* flag : flags) EXPECT_FALSE(*flag) << "cleared for the new life";
  EXPECT_GE(g.Missiles, 50);
  EXPECT_EQ(t.Sub().X, 1);
}

INSTANTIATE_TEST_SUITE_P(Causes, LostLife,
                         testing::Values(DeathCase{Cause::Health, true},
                                         DeathCase{Cause::Air, true}, DeathCase{Cause::Ammo, false},
                                         DeathCase{Cause::Collision, true}));

TEST(LostLife, TwoInOneFrameWhenAmmoRunsOutAsTheDelayEnds) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.Frames(1);
  // The collision starts the death delay, which the loop below runs down to the frame that will
  // take the life.
  t.AddEnemy(t.Sub().X + 40, t.Sub().Y);
  t.Frames(1);
  ASSERT_TRUE(g.PlayerDying);
  while (t.Now() - g.DeathTimer <= 1100) t.Frames(1);
  // Empty missiles cost a life at the end of the same frame. Set here, that loss falls in the
  // frame where the delay ends.
  g.Missiles = 0;
  t.Frames(1);
  // The two losses together leave 1 of the 3 lives.
  EXPECT_EQ(g.Lives, 1);
  EXPECT_EQ(g.GameScreen, gsBriefing);
}

TEST(LostLife, TheLastOneEndsTheGameWithApplause) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  // No life is left in reserve, so the next loss ends the game, and the count stays at 0 without
  // going negative.
  g.Lives = 0;
  g.Missiles = 0;
  t.Frames(1);
  EXPECT_EQ(g.GameScreen, gsGameOver);
  EXPECT_EQ(g.Lives, 0);
  EXPECT_EQ(t.Count("PlaySound applause.wav"), 1);
}

TEST(LastLevel, IsWonWithTheWinnerTextThenTheGameOverScreen) {
  PlayTest t(42);
  // NoSpawns would set GameEnding, which this test needs to see set by the game, so the submarine
  // is protected from enemies instead.
  t.KeepInvincible();
  auto& g = t.g();
  EXPECT_EQ(g.ShipsToSink, 20) << "the briefing of level 42 sets 20 ships";
  const int64_t hit = sinkLastShip(t);
  EXPECT_TRUE(g.GameWon) << "WINNER !!! as soon as the last ship sinks";
  // The hit's own frame sets the flag, and the sound waits for a later one.
  EXPECT_EQ(t.Count("PlaySound winner.wav"), 0);
  t.Frames(3);
  EXPECT_EQ(t.Count("PlaySound winner.wav"), 1) << "once";
  // One stop for each of the three frames.
  EXPECT_EQ(t.Count("StreamStop maiden.mp3"), 3) << "the music is held silent";
  while (t.Now() - hit <= 1000) t.Frames(1);
  t.Frames(1);
  EXPECT_TRUE(g.GameEnding);
  // The second stage counts from its own timer: a little over 1000 ms to the ending, then 3000 ms
  // more to the game-over screen, with up to one frame of rounding for each stage.
  EXPECT_GT(g.GameEndTimer, hit + 1000);
  EXPECT_EQ(g.Level, 42);
  EXPECT_EQ(g.GameScreen, gsPlay);
  const int64_t left = runWhile(t, gsPlay);
  EXPECT_EQ(g.GameScreen, gsGameOver);
  EXPECT_GT(left - hit, 4000);
  EXPECT_LE(left - hit, 4000 + 34);
  EXPECT_EQ(g.Ships.Count(), 1) << "no enemy came after the end";
}

// The submarine blows up in the frame its shot sinks the last ship: the level's end (1000 ms)
// comes before the death delay's (1100 ms) and clears the death. The game then ends with no
// submarine, and no step may reach for it.
TEST(LastLevel, WonAsTheSubmarineDiesEndsWithoutIt) {
  PlayTest t(42);
  auto& g = t.g();
  const int lives = g.Lives;
  // The submarine dies in the same frame as the last ship, so both delays run from the same
  // moment.
  g.Health = 0;
  const int64_t hit = sinkLastShip(t);
  t.Frames(1);  // the wreck leaves its slot at the next visit
  ASSERT_TRUE(g.GameWon);
  ASSERT_TRUE(g.PlayerDying);
  ASSERT_EQ(g.Submarine(), nullptr);
  while (!g.GameEnding && t.Now() - hit <= 1100) t.Frames(1);
  ASSERT_TRUE(g.GameEnding);
  EXPECT_FALSE(g.PlayerDying) << "the end of the level ended the dying";
  // Kept to show that the air stands still in the frames that follow.
  const int air = g.Air;
  int framesWithoutSub = 0;
  // The limit of 5000 ms ends the loop if the game-over screen does not come.
  while (g.GameScreen == gsPlay && t.Now() - hit <= 5000) {
    t.Frames(1);
    EXPECT_EQ(g.Submarine(), nullptr);
    EXPECT_EQ(g.Air, air) << "no air drains without a submarine";
    EXPECT_EQ(g.Lives, lives) << "no life is lost";
    ++framesWithoutSub;
  }
  EXPECT_EQ(g.GameScreen, gsGameOver);
  // 3000 ms at about 17 ms a frame is some 176 frames, so 170 leaves a small margin.
  EXPECT_GE(framesWithoutSub, 170) << "about three seconds";
  EXPECT_EQ(t.Count("PlaySound applause.wav"), 0) << "the game was won, not lost";
}

// At y = 101 air drains, at 99 it comes back, and at 100 it does neither.
struct AirCase {
  int y;
  int airAfter2s;  // from 30
};

class AirBySurface : public testing::TestWithParam<AirCase> {};

TEST_P(AirBySurface, DrainsBelowAndReturnsAboveY100) {
  const AirCase& c = GetParam();
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.Air = 30;
  // Both timers start now, so that time gone by before the test counts for neither rule.
  g.AirDrainTimer = g.AirRefillTimer = t.Now();
  t.Sub().Y = c.y;
  t.game.Ms(2000);
  EXPECT_EQ(t.Sub().Y, c.y);
  EXPECT_EQ(g.Air, c.airAfter2s) << "y = " << c.y;
}

INSTANTIATE_TEST_SUITE_P(Depths, AirBySurface,
                         testing::Values(AirCase{101, 26}, AirCase{100, 30}, AirCase{99, 32}));

TEST(Fuel, BurnsAndSlowsTheSubmarineAndTheBackground) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.Fuel = 4;
  const int64_t start = t.Now();
  g.FuelTimer = start;
  int64_t burnt = start;
  // The limit of 3000 ms keeps the loop from running on if no fuel burns.
  while (g.Fuel == 4 && burnt - start < 3000) {
    // Read before the frame, so it ends as the time of the frame that burnt the fuel.
    burnt = t.Now();
    t.Frames(1);
  }
  EXPECT_GT(burnt - start, 1500);
  EXPECT_LE(burnt - start, 1517);
  EXPECT_EQ(g.Fuel, 3);
  // At 3 units of fuel the speed is down to 2, and the background moves by the same 2 pixels,
  // wrapping at 1600.
  EXPECT_EQ(g.Speed, 2);
  const int scroll = g.ScrollX;
  t.Frames(1);
  EXPECT_EQ(g.ScrollX, (scroll + 2) % 1600);
}

}  // namespace
}  // namespace tw::test
