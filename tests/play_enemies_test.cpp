// SPDX-License-Identifier: GPL-3.0-or-later
// Enemies and the boss: when they come, how they swim by level class, and the boss's steps.

#include <gtest/gtest.h>

#include <algorithm>

#include "play_fixture.h"

namespace tw::test {
namespace {

// Runs frames until an enemy exists; false when none came within `frames`.
bool waitForEnemy(PlayTest& t, int frames) {
  // The submarine counts as one ship, so an enemy is there from a count of 2 on. The test comes
  // before the frame: the loop stops in the very frame that made the enemy, which has then moved
  // once.
  for (int i = 0; i < frames && t.g().Ships.Count() < 2; ++i) t.Frames(1);
  return t.g().Ships.Count() >= 2;
}

// dx and dy are the boss's first step. The cases fit dx = 2 + level / 8 in whole numbers and dy =
// dx - 4: level 12 gives 2 + 1 = 3 and -1, level 40 gives 7 and 3.
struct BossCase {
  int level, dx, dy;
};

class BossSteps : public testing::TestWithParam<BossCase> {};

TEST_P(BossSteps, GrowWithTheLevelAndOneBossALife) {
  const BossCase& c = GetParam();
  PlayTest t(c.level);
  t.KeepInvincible();
  ASSERT_TRUE(waitForEnemy(t, 600)) << "level " << c.level;
  // Slot 0 belongs to the submarine, so a lone boss is in slot 1.
  const game::TSprite& boss = *t.g().Ships[1];
  EXPECT_EQ(boss.Width, 274);
  EXPECT_EQ(std::make_pair(boss.DX, boss.DY), std::make_pair(c.dx, c.dy)) << c.level;
  EXPECT_EQ(boss.X, 300 + c.dx) << "created at (300, 230), then moved once";
  EXPECT_EQ(boss.Y, 230 + c.dy);
  t.Frames(300);
  EXPECT_EQ(t.g().BossCount, 1);
  EXPECT_EQ(t.g().Ships.Count(), 2) << "no second boss";
}

// Levels 10, 20, 30 and 40 included: their spawn chance is that of a tenth level.
INSTANTIATE_TEST_SUITE_P(Levels, BossSteps,
                         testing::Values(BossCase{4, 2, -2}, BossCase{8, 3, -1},
                                         BossCase{12, 3, -1}, BossCase{16, 4, 0},
                                         BossCase{20, 4, 0}, BossCase{24, 5, 1}, BossCase{28, 5, 1},
                                         BossCase{32, 6, 2}, BossCase{36, 6, 2},
                                         BossCase{40, 7, 3}));

class BossBand : public testing::TestWithParam<int> {};

TEST_P(BossBand, KeepsTheBossInsideThePlayArea) {
  const int level = GetParam();
  PlayTest t(level);
  t.KeepInvincible();
  t.Sub().Y = 70;  // at the surface, where air does not run out
  ASSERT_TRUE(waitForEnemy(t, 600));
  // The extremes start at the far ends, so the first frame replaces them with the boss's real
  // place.
  int top = 600, bottom = 0, left = 800, right = 0;
  bool shotsEachWay[3] = {};
  for (int i = 0; i < 1500; ++i) {
    t.Frames(1);
    // Checked before slot 1 is read, since a boss that had left would leave nothing to refer to.
    ASSERT_EQ(t.g().Ships.Count(), 2) << "the boss left the play area at frame " << i;
    const game::TSprite& boss = *t.g().Ships[1];
    top = std::min(top, boss.Y);
    bottom = std::max(bottom, boss.Y);
    left = std::min(left, boss.X);
    right = std::max(right, boss.X);
    const auto& shots = t.g().EnemyShots;
    // Next(s) finds the first used slot from s on, and a result of kTableSize ends the walk.
    // Asking from s + 1 steps past the shot just seen.
    for (int s = shots.Next(0); s < game::kTableSize; s = shots.Next(s + 1)) {
      // Steps of -8, 0 and 8 become the indexes 0, 1 and 2.
      shotsEachWay[shots[s]->DX / 8 + 1] = true;
    }
  }
  EXPECT_GE(top, 70);
  EXPECT_LE(bottom, 460);
  // The boss may overshoot a side by one step before it turns, and 7 is the largest step here,
  // that of level 40.
  EXPECT_GE(left, -7);
  EXPECT_LE(right, 526 + 7);
  EXPECT_TRUE(shotsEachWay[0] && shotsEachWay[1] && shotsEachWay[2])
      << "the boss shoots left, straight up or down, and right";
  // Level 4 moves 2 a frame from y = 230: 80 steps up to 70, then 195 down to 460. The 1500 frames
  // leave ample time for both.
  if (level == 4) {
    EXPECT_EQ(top, 70) << "a step that divides the distance reaches both turning points";
    EXPECT_EQ(bottom, 460);
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, BossBand, testing::Values(4, 24, 40));

TEST(Spawning, LevelsEndingInZeroStillSpawn) {
  for (int level : {10, 30}) {
    PlayTest t(level);
    t.KeepInvincible();
    EXPECT_TRUE(waitForEnemy(t, 300)) << "level " << level;
  }
}

TEST(Spawning, StopsWhenNothingIsLeftToSinkOrTheGameIsEnding) {
  PlayTest ending(9);
  ending.NoSpawns();
  ending.Frames(600);
  EXPECT_EQ(ending.g().Ships.Count(), 1);

  PlayTest sunk(9);
  sunk.g().ShipsToSink = 0;
  sunk.Frames(50);  // less than the second before the next level
  EXPECT_EQ(sunk.g().Ships.Count(), 1);
}

TEST(Spawning, LevelFortyTwoSendsOneOfEachKind) {
  PlayTest t(42);
  t.KeepInvincible();
  ASSERT_TRUE(waitForEnemy(t, 2000));
  const auto& ships = t.g().Ships;
  // The wait ends at the first enemy, so a count of 4 means that the three came in one frame.
  ASSERT_EQ(ships.Count(), 4);
  EXPECT_EQ(ships[2]->Width, 92) << "the first kind in its own slots from 2";
  EXPECT_EQ(ships[1]->Width, 63);
  EXPECT_EQ(ships[3]->Width, 81);
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(ships[i]->DY, 0) << "all swim by the class-2 rule";
}

struct SwimCase {
  int level;
  int turnX;   // the leftmost x reached before turning back
  bool rises;  // class 1 keeps its upward step
};

class SwimRules : public testing::TestWithParam<SwimCase> {};

TEST_P(SwimRules, BelongToTheLevelClass) {
  const SwimCase& c = GetParam();
  PlayTest t(c.level);
  t.NoSpawns();
  t.KeepInvincible();
  game::TSprite& added = t.AddEnemy(795, 500);
  // Set after AddEnemy, which makes a still enemy. From x = 795 in steps of 3, the turning points
  // 549, 300 and 0 are met exactly, after 82, 165 and 265 frames.
  added.DX = added.DY = -3;
  int leftmost = 800, rightmost = 0;
  // The longest trip is level 7's: 265 frames to the left and 268 back to 804, 533 in total.
  for (int i = 0; i < 600 && t.g().Ships.Count() == 2; ++i) {
    t.Frames(1);
    // The enemy can leave during the frame just run, so its slot is tested again before it is
    // read.
    if (!t.g().Ships.Occupied(1)) break;
    const game::TSprite& e = *t.g().Ships[1];
    leftmost = std::min(leftmost, e.X);
    rightmost = std::max(rightmost, e.X);
    if (!c.rises) {
      ASSERT_EQ(e.Y, 500);
    }
  }
  EXPECT_EQ(leftmost, c.turnX) << "level " << c.level;
  if (c.rises) {
    EXPECT_EQ(t.g().Ships.Count(), 1) << "class-1 enemies leave through the top";
  } else {
    // Steps of 3 pass through 801 without turning, and 804 is the first place beyond it.
    EXPECT_EQ(rightmost, 804) << "and turn back beyond x = 801";
  }
}

INSTANTIATE_TEST_SUITE_P(Classes, SwimRules,
                         testing::Values(SwimCase{5, 549, true}, SwimCase{6, 300, false},
                                         SwimCase{42, 300, false}, SwimCase{7, 0, false}));

}  // namespace
}  // namespace tw::test
