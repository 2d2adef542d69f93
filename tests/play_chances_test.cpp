// SPDX-License-Identifier: GPL-3.0-or-later
// What kills and bonuses are worth, counted over many seeded draws:
// the counts are fixed by the seed, and the ranges around the expected mean are a few
// standard deviations wide, far from the counts of twice or two thirds the chance.

#include <gtest/gtest.h>

#include <map>

#include "game/Bonuses.h"
#include "game/Collisions.h"
#include "play_fixture.h"

namespace tw::test {
namespace {

using game::TSprite;

// Expected count `mean`, within a fifth of it.
void ExpectNear(uint64_t count, double mean, const char* what) {
  EXPECT_GE(count, mean * 0.8) << what;
  EXPECT_LE(count, mean * 1.2) << what;
}

// A still enemy under a weapon's hit box, sunk by it without a frame.
TEST(KillRewards, AShotKillGivesMoneyFiveTimesInAHundredALaserKillThree) {
  struct Case {
    const char* weapon;
    void (*hit)(game::GameState&, shell::Context&, TSprite&);
    double chance;
  };
  const Case kCases[] = {{"shot", game::PlayerShotAgainstEnemies, 0.05},
                         {"laser", game::LaserAgainstEnemies, 0.03}};
  constexpr int kKills = 4000;
  for (const Case& c : kCases) {
    PlayTest t;
    t.NoSpawns();
    auto& g = t.g();
    const uint64_t before = g.MoneyBonuses.Creations();
    int kills = 0;
    for (int i = 0; i < kKills; ++i) {
      TSprite& enemy = t.AddEnemy(400, 300);
      g.EnemyHits->Prepare(g.Ships);
      TSprite weapon;
      weapon.Alive = true;
      weapon.HitRect = enemy.HitRect;
      c.hit(g, t.cx(), weapon);
      kills += !enemy.Alive;
      g.Ships.Clear(1, game::kLastSlot);
      g.MoneyBonuses.Clear(0, game::kBonusSlots - 1);
    }
    EXPECT_EQ(kills, kKills) << c.weapon;
    ExpectNear(g.MoneyBonuses.Creations() - before, c.chance * kKills, c.weapon);
  }
}

TEST(KillRewards, AMoneyBonusIsWorthNoughtToFortyInTens) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  t.Frames(1);  // the submarine's hit box
  g.Money = 0;
  std::map<int, int> worth;
  constexpr int kBonuses = 2000;
  for (int i = 0; i < kBonuses; ++i) {
    game::SpawnMoneyBonus(g, t.cx());
    TSprite& bonus = *g.MoneyBonuses[g.MoneyBonuses.Next(0)];
    bonus.X = t.Sub().X + 20;
    bonus.Y = t.Sub().Y;
    bonus.DX = 0;
    bonus.Move();
    const int money = g.Money;
    game::MoneyBonusAgainstSubmarine(g, t.cx(), bonus);
    ASSERT_FALSE(bonus.Alive);
    ++worth[g.Money - money];
    g.MoneyBonuses.Clear(0, game::kBonusSlots - 1);
  }
  ASSERT_EQ(worth.size(), 5u);
  for (int amount = 0; amount <= 40; amount += 10) {
    ExpectNear(worth[amount], kBonuses / 5.0, std::to_string(amount).c_str());
  }
}

}  // namespace
}  // namespace tw::test
