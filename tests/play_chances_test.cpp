// SPDX-License-Identifier: GPL-3.0-or-later
// What kills and bonuses are worth, counted over many seeded draws:
// the counts are fixed by the seed, and the ranges around the expected mean are a few
// standard deviations wide, far from the counts of twice or two thirds the chance.

#include <gtest/gtest.h>

#include <map>

#include "game/Bonuses.h"
#include "game/Collisions.h"
#include "game/Enemies.h"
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
    void (*hit)(game::World&, shell::Context&, TSprite&);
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

// One enemy far from the submarine, put back in its place before every frame of the ships'
// rule: the shots it fires over many frames, counted by their direction across the screen.
// The frames' draws come from the fixture's seed, so the counts are the same on every run.
TEST(EnemyFire, EachKindFiresAtItsLevelsRate) {
  struct Case {
    int level;  // level mod 4 picks the kind: A, B, C, then the boss
    int frames;
    double left, right, straight;  // shots a frame moving left, right and straight down
  };
  const Case kCases[] = {
      {1, 600000, 10 / 10000.0, 0, 0},
      {2, 300000, 20 / 10000.0, 0, 0},
      {3, 200000, 30 / 10000.0, 0, 0},
      {7, 100000, 70 / 10000.0, 0, 0},
      // The boss adds three draws of its own to the shot every enemy may fire.
      {4, 20000, 40 / 10000.0 + 120 / 3000.0, 80 / 3000.0, 120 / 3000.0},
      {8, 10000, 80 / 10000.0 + 240 / 3000.0, 160 / 3000.0, 240 / 3000.0},
  };
  for (const Case& c : kCases) {
    PlayTest t(c.level);
    t.NoSpawns();
    auto& g = t.g();
    g.ShipsToSink = 1000000;
    g.Ships.Clear(1, game::kLastSlot);
    TSprite& enemy = t.AddEnemy(500, 150);
    std::map<int, uint64_t> shots;  // by DX
    for (int i = 0; i < c.frames; ++i) {
      enemy.X = 500;
      enemy.Y = 150;
      game::UpdateShips(g, t.cx());
      for (int s = g.EnemyShots.Next(0); s < game::kTableSize; s = g.EnemyShots.Next(s + 1)) {
        ++shots[g.EnemyShots[s]->DX];
      }
      g.EnemyShots.Clear(0, game::kLastSlot);
    }
    ASSERT_TRUE(enemy.Alive);
    const std::string level = "level " + std::to_string(c.level);
    ExpectNear(shots[-8], c.left * c.frames, (level + ", left").c_str());
    ExpectNear(shots[8], c.right * c.frames, (level + ", right").c_str());
    ExpectNear(shots[0], c.straight * c.frames, (level + ", straight").c_str());
  }
}

// The kills that never drop money: a shot on the boss (one of its lives), a beam on the boss
// (nothing at all), and an enemy rammed by the submarine.
TEST(KillRewards, TheBossAndRammedEnemiesNeverGiveMoney) {
  struct Case {
    const char* kill;
    int level;
    void (*hit)(PlayTest&, TSprite& enemy);
    int shipsSunk;  // of ShipsToSink, for each hit
  };
  const Case kCases[] = {
      {"shot on the boss", 4,
       [](PlayTest& t, TSprite& enemy) {
         TSprite shot;
         shot.Alive = true;
         shot.HitRect = enemy.HitRect;
         game::PlayerShotAgainstEnemies(t.g(), t.cx(), shot);
       },
       1},
      {"beam on the boss", 4,
       [](PlayTest& t, TSprite& enemy) {
         TSprite beam;
         beam.Alive = true;
         beam.HitRect = enemy.HitRect;
         game::LaserAgainstEnemies(t.g(), t.cx(), beam);
       },
       0},
      {"rammed", 3,
       [](PlayTest& t, TSprite& enemy) {
         game::EnemyTouchesSubmarine(t.g(), t.cx(), enemy);
         t.Sub().Alive = true;
         t.g().PlayerDying = false;
       },
       0},
  };
  constexpr int kKills = 2000;
  for (const Case& c : kCases) {
    PlayTest t(c.level);
    t.NoSpawns();
    auto& g = t.g();
    t.Frames(1);  // the submarine's hit box
    g.ShipsToSink = 1000000;
    const uint64_t before = g.MoneyBonuses.Creations();
    for (int i = 0; i < kKills; ++i) {
      g.Ships.Clear(1, game::kLastSlot);
      TSprite& enemy = t.AddEnemy(t.Sub().X, t.Sub().Y);
      g.EnemyHits->Prepare(g.Ships);
      c.hit(t, enemy);
    }
    EXPECT_EQ(g.MoneyBonuses.Creations(), before) << c.kill;
    EXPECT_EQ(g.ShipsToSink, 1000000 - c.shipsSunk * kKills) << c.kill;
  }
}

// Bonuses also come by themselves: each frame an air bonus with a chance of 5 div Level in
// 2000, a money bonus with 30 div Level in 2000.
TEST(BonusChances, FallWithTheLevel) {
  struct Case {
    int level;
    double air, money;  // a frame's chances
  };
  const Case kCases[] = {
      {1, 5 / 2000.0, 30 / 2000.0}, {3, 1 / 2000.0, 10 / 2000.0}, {6, 0, 5 / 2000.0}, {31, 0, 0}};
  constexpr int kFrames = 600000;
  for (const Case& c : kCases) {
    PlayTest t(c.level);
    t.NoSpawns();
    auto& g = t.g();
    g.Ships.Clear(0, game::kLastSlot);  // no submarine: nothing picks a bonus up
    const uint64_t air = g.AirBonuses.Creations(), money = g.MoneyBonuses.Creations();
    for (int i = 0; i < kFrames; ++i) {
      game::UpdateBonuses(g, t.cx());
      g.AirBonuses.Clear(0, game::kBonusSlots - 1);
      g.MoneyBonuses.Clear(0, game::kBonusSlots - 1);
    }
    const std::string level = "level " + std::to_string(c.level);
    ExpectNear(g.AirBonuses.Creations() - air, c.air * kFrames, (level + ", air").c_str());
    ExpectNear(g.MoneyBonuses.Creations() - money, c.money * kFrames, (level + ", money").c_str());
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
