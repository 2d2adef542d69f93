// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scenarios.h"

#include <random>

#include "game/Bonuses.h"
#include "game/Enemies.h"
#include "game/Explosions.h"
#include "game/Playfield.h"
#include "game/Weapons.h"

namespace tw::bench {

namespace {

using game::TSprite;

constexpr int kPlayTop = 70, kScreenWidth = 800, kScreenHeight = 600;

// Puts a sprite at (x, y) as if its last Move had brought it there: its HitRect is set and its
// step is kept for the next Move.
void settle(TSprite& s, int x, int y) {
  const int dx = s.DX, dy = s.DY;
  s.X = x;
  s.Y = y;
  s.DX = s.DY = 0;
  s.Move();
  s.DX = dx;
  s.DY = dy;
}

class Layout {
 public:
  explicit Layout(uint32_t seed) : engine_(seed) {}
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  // Anywhere on the screen inside the play band, wholly visible.
  void Visible(TSprite& s) {
    settle(s, Between(0, kScreenWidth - s.Width), Between(kPlayTop, kScreenHeight - s.Height));
  }
  // In the play band, beyond the right edge: where a shot that missed everything flies on.
  void BeyondRight(TSprite& s, int slot) {
    settle(s, kScreenWidth + 8 * (slot % 700), Between(kPlayTop, kScreenHeight - s.Height));
  }
  // In the play band, beyond the left edge.
  void BeyondLeft(TSprite& s, int slot) {
    settle(s, -s.Width - 8 * (slot % 700), Between(kPlayTop, kScreenHeight - s.Height));
  }

 private:
  std::mt19937 engine_;
};

// The newest object of a table: the one its creator just made.
template <class Table>
TSprite& newest(Table& table, int from) {
  int last = -1;
  for (int i = table.Next(from); i < Table::kSize; i = table.Next(i + 1)) last = i;
  return *table[last];
}

void startFrom(game::GameState& g, shell::Context& cx, int level) {
  // Built between two frames: what the fill creates starts at the clock's time, as a frame
  // starting now would see it.
  cx.in.now = cx.pf.clock.Now();
  game::ResetPlayfield(g, false);
  g.Level = level;
  g.ShipsToSink = 3 * level;
  g.LevelEndTimer = game::kNotRunning;
  g.GameEnding = false;
  g.Paused = false;
  g.InvincibleActive = true;
  g.InvincibleTimer = int64_t{cx.in.now} + 1'000'000'000;
}

void fillBonusesAndExplosions(game::GameState& g, shell::Context& cx, Layout& at, int bonuses,
                              int explosions) {
  for (int i = 0; i < bonuses; ++i) {
    game::SpawnAirBonus(g, cx);
    at.Visible(*g.AirBonuses[i]);
    game::SpawnMoneyBonus(g, cx);
    at.Visible(*g.MoneyBonuses[i]);
  }
  for (int i = 0; i < explosions; ++i) {
    game::AddExplosion(g, cx, at.Between(0, 700), at.Between(kPlayTop, 500));
  }
}

}  // namespace

void FillTypical(game::GameState& g, shell::Context& cx) {
  startFrom(g, cx, 9);
  Layout at(kScenarioSeed);
  for (int i = 0; i < 12; ++i) {
    game::SpawnEnemyA(g, cx);
    settle(newest(g.Ships, 1), at.Between(550, 700), at.Between(kPlayTop, 550));
  }
  for (int i = 0; i < 40; ++i) {
    game::FireShot(g, cx, 0, 0, 8, 0, true);
    at.Visible(*g.PlayerShots[i]);
  }
  for (int i = 0; i < 30; ++i) {
    game::FireShot(g, cx, 0, 0, -8, at.Between(-3, 3), false);
    at.Visible(*g.EnemyShots[i]);
  }
  fillBonusesAndExplosions(g, cx, at, 1, 2);
  cx.rnd.Seed(kScenarioSeed);
}

void FillSaturated(game::GameState& g, shell::Context& cx) {
  startFrom(g, cx, 42);
  Layout at(kScenarioSeed);
  // Class-1 enemies only ever take slots 2 to 13; the level's other two kinds take the rest.
  for (int i = 0; i < 12; ++i) game::SpawnEnemyA(g, cx);
  for (int slot = 1; slot <= game::kLastSlot; ++slot) {
    if (!g.Ships.Occupied(slot)) (slot % 2 ? game::SpawnEnemyB : game::SpawnEnemyC)(g, cx);
    at.Visible(*g.Ships[slot]);
  }
  for (int slot = 0; slot <= game::kLastSlot; ++slot) {
    const bool comingBack = slot % 100 == 50;
    game::FireShot(g, cx, 0, 0, comingBack ? -8 : 8, 0, true);
    TSprite& shot = *g.PlayerShots[slot];
    if (slot % 2100 == 2099) {
      at.Visible(shot);
    } else if (comingBack) {
      settle(shot, kScreenWidth + 8 + 8 * (slot / 100), at.Between(kPlayTop, 500));
    } else {
      at.BeyondRight(shot, slot);
    }
    game::FireLaser(g, cx, 0, 0, comingBack ? -8 : 8, 0);
    TSprite& beam = *g.LaserBeams[slot];
    if (slot == game::kLastSlot) {
      at.Visible(beam);
    } else if (comingBack) {
      settle(beam, kScreenWidth + 12 + 8 * (slot / 100), at.Between(kPlayTop, 500));
    } else {
      at.BeyondRight(beam, slot);
    }
    game::FireShot(g, cx, 0, 0, -8, 0, false);
    TSprite& enemyShot = *g.EnemyShots[slot];
    if (slot % 2) {
      at.Visible(enemyShot);
    } else {
      at.BeyondLeft(enemyShot, slot);
    }
  }
  fillBonusesAndExplosions(g, cx, at, game::kBonusSlots, game::kExplosionSlots);
  cx.rnd.Seed(kScenarioSeed);
}

}  // namespace tw::bench
