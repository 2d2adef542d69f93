// SPDX-License-Identifier: GPL-3.0-or-later
// Collisions and what they are worth: the rectangle rule, hits of shots and beams, damage to
// the submarine, bonuses, explosions, and tables that are full.

#include <gtest/gtest.h>

#include "game/Bonuses.h"
#include "game/Collisions.h"
#include "game/Enemies.h"
#include "game/Explosions.h"
#include "game/Weapons.h"
#include "play_fixture.h"

namespace tw::test {
namespace {

using game::Rect;

// One pair of rectangles, given as left, top, right, bottom, and whether they should collide;
// `what` names the pair in a failure message.
struct RectCase {
  const char* what;
  Rect a, b;
  bool hit;
};

class CollideRule : public testing::TestWithParam<RectCase> {};

// Each pair is tried in both orders, so the rule may not depend on which rectangle comes first.
// Right and bottom edges lie outside the rectangle: 0 to 10 meets 9 to 20 in column 9, but shares
// nothing with 10 to 20. The empty rectangle lies within the other one's bounds and still must not
// hit, which is what keeps a sprite out of collisions before its first Move.
TEST_P(CollideRule, NeedsANonEmptyIntersection) {
  const RectCase& c = GetParam();
  EXPECT_EQ(game::Collide(c.a, c.b), c.hit) << c.what;
  EXPECT_EQ(game::Collide(c.b, c.a), c.hit) << c.what << " (swapped)";
}

INSTANTIATE_TEST_SUITE_P(
    Rects, CollideRule,
    testing::Values(RectCase{"overlap", {0, 0, 10, 10}, {5, 5, 15, 15}, true},
                    RectCase{"one pixel in x", {0, 0, 10, 10}, {9, 0, 20, 10}, true},
                    RectCase{"touching side by side", {0, 0, 10, 10}, {10, 0, 20, 10}, false},
                    RectCase{
                        "touching one above the other", {0, 0, 10, 10}, {0, 10, 10, 20}, false},
                    RectCase{"touching at a corner", {0, 0, 10, 10}, {10, 10, 20, 20}, false},
                    RectCase{"inside", {0, 0, 100, 100}, {40, 40, 50, 50}, true},
                    RectCase{"not yet moved (empty)", {0, 0, 0, 0}, {-5, -5, 5, 5}, false}));

// A player shot placed so that after its next Move its hit box starts at (x, y).
void shotAt(PlayTest& t, int x, int y, int dx = 0) {
  // Starting dx to the left cancels the step the first Move adds: for x = 393 and dx = 8 the shot
  // is fired at 385 and moves to 393. The last argument picks the table, true for PlayerShots and
  // false for EnemyShots.
  game::FireShot(t.g(), t.cx(), x - dx, y - 10, dx, 0, true);
}

TEST(ShotHits, EdgeTouchingIsNoHitUntilTheShotMovesIn) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  game::TSprite& enemy = t.AddEnemy(400, 300);  // hit box from x = 403
  shotAt(t, 393, 320, 8);                       // its right edge moves to 403
  const int ships = g.ShipsToSink;
  t.Frames(1);
  // The box now spans 393 to 403, so its right edge equals the enemy's left. The next Move takes
  // it to 401 to 411, which overlaps the enemy and hits in that same frame, since shots are tested
  // after they move.
  ASSERT_EQ(g.PlayerShots[0]->HitRect.right, enemy.HitRect.left);
  EXPECT_EQ(g.ShipsToSink, ships) << "edges that touch do not collide";
  t.Frames(1);
  EXPECT_EQ(g.ShipsToSink, ships - 1);
}

// A hit only marks the enemy dead and leaves it in its slot until the ships are visited later in
// the frame, so the second shot still finds it. Each hit pays in full: one off ShipsToSink, 150
// points, one explosion and one sound. The single ship left is the submarine.
TEST(ShotHits, TwoShotsOnOneEnemyInOneFrameBothCount) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.AddEnemy(400, 300);
  shotAt(t, 420, 320);
  shotAt(t, 430, 330);
  const int ships = g.ShipsToSink, score = g.Score;
  t.Frames(1);
  EXPECT_EQ(g.ShipsToSink, ships - 2);
  EXPECT_EQ(g.Score, score + 2 * 3 * 50);
  EXPECT_EQ(g.Explosions.Count(), 2);
  EXPECT_EQ(t.Count(kExplosionSound), 2);
  EXPECT_EQ(g.Ships.Count(), 1) << "the enemy was freed at its own visit";
  EXPECT_EQ(g.PlayerShots.Count(), 0);
  EXPECT_EQ(g.LevelEndTimer, game::kNotRunning);
}

// Depends on the order within a frame: shots first, then ships from slot 0 up. The submarine in
// slot 0 has moved and has its hit box by the time the dead enemy's visit tests for contact, and
// that test comes before the enemy's slot is freed.
TEST(ShotHits, ADeadEnemyStillTouchesTheSubmarineInTheSameFrame) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.AddEnemy(t.Sub().X + 40, t.Sub().Y);  // on the submarine
  shotAt(t, t.Sub().X + 60, t.Sub().Y + 10);
  const int ships = g.ShipsToSink;
  t.Frames(1);
  EXPECT_EQ(g.ShipsToSink, ships - 1) << "the shot sank it";
  EXPECT_TRUE(g.DeathCollision) << "its body, not yet freed, still rammed the submarine";
  EXPECT_TRUE(g.PlayerDying);
}

TEST(ShotHits, TheBossLosesALifePointAndItsLastHitIsSilent) {
  PlayTest t(4);
  t.NoSpawns();
  auto& g = t.g();
  game::SpawnBoss(g, t.cx());
  t.Frames(1);  // the boss's first Move gives it a hit box
  // On a boss level ShipsToSink is the boss's remaining life, so two points allow one ordinary hit
  // and then the last one.
  g.ShipsToSink = 2;
  const game::TSprite& boss = *g.Ships[1];
  shotAt(t, boss.X + 100, boss.Y + 60);
  const int score = g.Score;
  // Emptying the log makes the count below cover this one frame only.
  t.game.ClearAudioLog();
  t.Frames(1);
  EXPECT_EQ(g.ShipsToSink, 1);
  EXPECT_EQ(g.Score, score + 4 * 10);
  // Shots are handled before ships, so BossX is taken at the hit and the boss then moves on by DX;
  // subtracting DX gets back to the noted position.
  EXPECT_EQ(g.BossX, boss.X - boss.DX) << "noted before the boss moved this frame";
  EXPECT_EQ(g.Ships.Count(), 2) << "the boss lives on";
  EXPECT_EQ(t.Count(kExplosionSound), 1);

  shotAt(t, g.Ships[1]->X + 100, g.Ships[1]->Y + 60);
  t.game.ClearAudioLog();
  t.Frames(1);
  EXPECT_EQ(g.ShipsToSink, 0);
  EXPECT_EQ(g.Ships.Count(), 1) << "the boss vanishes with its last point";
  EXPECT_EQ(t.Count(kExplosionSound), 0) << "the last hit and the final explosions are silent";
  EXPECT_EQ(g.Explosions.Count(), 6) << "its place keeps exploding";
  bool aroundBoss = false;
  // The boss's slot is empty by now, so the place comes from BossX and BossY. Reading each slot
  // without a null check relies on all six being occupied, as counted just above.
  for (int i = 0; i < game::kExplosionSlots; ++i) {
    aroundBoss |= g.Explosions[i]->X == g.BossX + 10 && g.Explosions[i]->Y == g.BossY + 10;
  }
  EXPECT_TRUE(aroundBoss) << "the first of the six is at (BossX + 10, BossY + 10)";
}

TEST(LaserHits, SinkEnemiesButNotTheBoss) {
  PlayTest normal;
  normal.NoSpawns();
  normal.AddEnemy(400, 300);
  game::FireLaser(normal.g(), normal.cx(), 410, 320, 0, 0);
  const int ships = normal.g().ShipsToSink;
  normal.Frames(1);
  EXPECT_EQ(normal.g().ShipsToSink, ships - 1);

  PlayTest boss(8);
  boss.NoSpawns();
  auto& g = boss.g();
  game::SpawnBoss(g, boss.cx());
  boss.Frames(1);
  // Any running value will do: it makes the reset visible, which a timer that was never started
  // could not show.
  g.LevelEndTimer = 12345;
  game::FireLaser(g, boss.cx(), g.Ships[1]->X + 100, g.Ships[1]->Y + 60, 0, 0);
  const int life = g.ShipsToSink, score = g.Score;
  boss.Frames(1);
  EXPECT_EQ(g.ShipsToSink, life);
  EXPECT_EQ(g.Score, score);
  EXPECT_EQ(g.LaserBeams.Count(), 1) << "the beam goes through";
  EXPECT_EQ(g.LevelEndTimer, game::kNotRunning) << "a touch still counts as a hit for the timer";
}

// The first frame does no damage because shots are handled before the submarine's first Move,
// while its hit box is still empty. The second frame takes 2 health, 21 to 19, and uses up the
// shot. Under invincibility the shot is neither harmful nor used up, so it stays in its table.
TEST(SubmarineDamage, EnemyShotsHurtUnlessInvincible) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  game::FireShot(g, t.cx(), t.Sub().X + 30, t.Sub().Y, 0, 0, false);
  t.Frames(1);
  EXPECT_EQ(g.Health, 21) << "the new submarine has no hit box before its first Move";
  t.Frames(1);
  EXPECT_EQ(g.Health, 19);
  EXPECT_EQ(g.EnemyShots.Count(), 0);
  t.KeepInvincible();
  game::FireShot(g, t.cx(), t.Sub().X + 30, t.Sub().Y, 0, 0, false);
  t.Frames(2);
  EXPECT_EQ(g.Health, 19);
  EXPECT_EQ(g.EnemyShots.Count(), 1);
}

// The submarine's slot is visited before the enemy's, so when the ram is found its own visit is
// already over. The enemy is freed at once, but the submarine stays in the table, not Alive, for
// one more frame; only then does Submarine() return null.
TEST(SubmarineDamage, RammingCostsTheSubmarineAndRewardsTheKill) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.AddEnemy(t.Sub().X + 40, t.Sub().Y);
  const int score = g.Score, ships = g.ShipsToSink;
  t.Frames(1);
  EXPECT_EQ(g.Score, score + 150);
  EXPECT_EQ(g.ShipsToSink, ships) << "a rammed enemy does not count";
  EXPECT_EQ(g.Explosions.Count(), 2);
  EXPECT_TRUE(g.PlayerDying);
  EXPECT_TRUE(g.DeathCollision);
  EXPECT_FALSE(t.Sub().Alive);
  EXPECT_EQ(g.Ships.Count(), 1) << "the enemy is gone, the submarine waits for its next visit";
  t.Frames(1);
  EXPECT_EQ(g.Submarine(), nullptr);
}

TEST(SubmarineDamage, InvincibleSubmarinePassesThroughEnemies) {
  PlayTest t;
  t.NoSpawns();
  t.KeepInvincible();
  t.AddEnemy(t.Sub().X + 40, t.Sub().Y);
  t.Frames(3);
  EXPECT_FALSE(t.g().PlayerDying);
  EXPECT_EQ(t.g().Ships.Count(), 2);
}

TEST(Bonuses, AreCollectedEvenWhileInvincible) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.KeepInvincible();
  // Gives the submarine a hit box; without it the bonuses would have nothing to touch.
  t.Frames(1);
  g.Air = 20;
  game::SpawnAirBonus(g, t.cx());
  game::SpawnMoneyBonus(g, t.cx());
  for (auto* b : {g.AirBonuses[0], g.MoneyBonuses[0]}) {
    b->X = t.Sub().X + 20;
    b->Y = t.Sub().Y;
    b->DX = 0;
    // The hit box follows the position only in Move, so after placing the bonus by hand this
    // brings the box to the new spot; with DX at 0 it does not drift sideways.
    b->Move();
  }
  const int score = g.Score, money = g.Money;
  t.Frames(1);
  EXPECT_EQ(g.Air, 41);
  EXPECT_EQ(g.Score, score + 150);
  EXPECT_EQ(g.AirBonuses.Count(), 0);
  EXPECT_EQ(g.MoneyBonuses.Count(), 0);
  // The worth is drawn at random from 0, 10, 20, 30 and 40, so only the step and the upper limit
  // can be checked. A gain of 0 is valid; the empty table above shows the bonus was taken.
  EXPECT_EQ((g.Money - money) % 10, 0);
  EXPECT_LE(g.Money - money, 40);
}

// The sound does not depend on getting a slot: seven calls give six explosions and seven sounds,
// and a kill with the table still full adds the eighth. Only ShipsToSink at 0 silences it, as
// after the boss's last point.
TEST(Explosions, SixAtMostButEveryKillIsHeard) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  for (int i = 0; i < 7; ++i) game::AddExplosion(g, t.cx(), 100 + 50 * i, 200);
  EXPECT_EQ(g.Explosions.Count(), 6);
  EXPECT_EQ(t.Count(kExplosionSound), 7) << "the seventh has no slot but its sound";
  t.AddEnemy(400, 300);
  shotAt(t, 420, 320);
  t.Frames(1);
  EXPECT_EQ(g.Explosions.Count(), 6);
  EXPECT_EQ(t.Count(kExplosionSound), 8);
  g.ShipsToSink = 0;
  game::AddExplosion(g, t.cx(), 0, 100);
  EXPECT_EQ(t.Count(kExplosionSound), 8) << "silent once nothing is left to sink";
}

TEST(Explosions, ShowSixPicturesThenAreFreed) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  game::AddExplosion(g, t.cx(), 100, 200);
  int frames = 0;
  // The limit of 100 frames ends the loop if an explosion is never freed, and the upper bound
  // below then fails.
  while (g.Explosions.Count() > 0 && frames < 100) {
    t.Frames(1);
    ++frames;
  }
  // Five steps of more than 80 ms at 16.7 ms a frame, then one frame for the last picture.
  EXPECT_GE(frames, 5 * 5);
  // Five frames last 83.5 ms, just over the 80 needed, so five steps take at least 25 frames.
  // Allowing six frames a step and two to finish gives 32.
  EXPECT_LE(frames, 5 * 6 + 2);
}

TEST(FullTables, RefuseNewObjectsWithoutOtherEffect) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  // Shots that left to the right keep their slots.
  for (int i = 0; i <= game::kLastSlot; ++i) game::FireShot(g, t.cx(), 900, 200, 0, 0, true);
  ASSERT_EQ(g.PlayerShots.Count(), game::kTableSize);
  // Firing spends the missile before the table is asked for a slot, so a refused shot is not
  // refunded.
  t.Press('W');
  EXPECT_EQ(g.Missiles, 99) << "the missile is spent all the same";
  EXPECT_EQ(g.PlayerShots.Count(), game::kTableSize);

  for (int i = 0; i < 13; ++i) t.AddEnemy(900, 200);  // slots 1 to 13
  // Slots from 14 up are still free here, so the refusal comes from this kind's own range and not
  // from a full table. Freeing slot 5 reopens that range, while SpawnEnemyB may go past it and
  // takes 14.
  game::SpawnEnemyA(g, t.cx());
  EXPECT_EQ(g.Ships.Count(), 14) << "class-1 enemies only use slots 2 to 13";
  g.Ships.Free(5);
  game::SpawnEnemyA(g, t.cx());
  EXPECT_TRUE(g.Ships.Occupied(5));
  game::SpawnEnemyB(g, t.cx());
  EXPECT_TRUE(g.Ships.Occupied(14));

  // Spawns beyond the last slot are dropped without replacing an earlier bonus; the number of
  // tries must not fall below kBonusSlots, or the table would not fill.
  for (int i = 0; i < 12; ++i) game::SpawnAirBonus(g, t.cx());
  EXPECT_EQ(g.AirBonuses.Count(), game::kBonusSlots);
}

}  // namespace
}  // namespace tw::test
