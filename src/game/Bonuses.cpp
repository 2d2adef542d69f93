// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Bonuses.h"

#include "game/Collisions.h"
#include "game/PlayLimits.h"
#include "game/SpriteKind.h"

namespace tw::game {

namespace {

// Creates air and money bonuses and runs them each frame. A spawn puts one in a free slot at a
// random height; UpdateBonuses then tests each bonus in the table against the submarine, moves it
// and ends its visit, so one created by this step also moves in the same frame.
constexpr SpriteKind kAirBonus{{shell::sheet::kAirBonus, 1}, {0, 0, 48, 43}, 100};
constexpr SpriteKind kMoneyBonus{shell::sheet::kMoneyBonus, {0, 0, 28, 28}, 100};

// n div Level; a level of 0 (only reachable through a hand-edited saved game) gives no
// chance instead of a division by zero.
int perLevel(int n, int level) {
  return level != 0 ? n / level : 0;
}

void spawnBonus(EntityTable<TSprite, kBonusSlots>& table, const SpriteKind& kind, int x, int dx,
                shell::Context& cx) {
  // With no free slot Create gives null and the bonus is dropped, without drawing a height.
  if (TSprite* b = table.Create(0, kBonusSlots - 1)) {
    Place(*b, kind, x, kPlayTop + cx.random(kPlayHeight), dx, 0, cx.in.now);
  }
}

}  // namespace

void SpawnAirBonus(World& g, shell::Context& cx) {
  spawnBonus(g.AirBonuses, kAirBonus, shell::kScreenWidth, -4, cx);
}

void SpawnMoneyBonus(World& g, shell::Context& cx) {
  spawnBonus(g.MoneyBonuses, kMoneyBonus, 780, -3, cx);
}

void UpdateBonuses(World& g, shell::Context& cx) {
  // Whole division: at level 2 the chance is 2 in 2000, and from level 6 on it is 0.
  if (cx.random(2000) < perLevel(5, g.Level)) SpawnAirBonus(g, cx);
  for (int i = g.AirBonuses.Next(0); i < kBonusSlots; i = g.AirBonuses.Next(i + 1)) {
    AirBonusAgainstSubmarine(g, *g.AirBonuses[i]);
    g.AirBonuses[i]->Move();
    EndVisit(g.AirBonuses, i, cx);
  }
  // 30 div Level stays above 0 up to level 30, so money outlasts air.
  if (cx.random(2000) < perLevel(30, g.Level)) SpawnMoneyBonus(g, cx);
  for (int i = g.MoneyBonuses.Next(0); i < kBonusSlots; i = g.MoneyBonuses.Next(i + 1)) {
    MoneyBonusAgainstSubmarine(g, cx, *g.MoneyBonuses[i]);
    g.MoneyBonuses[i]->Move();
    EndVisit(g.MoneyBonuses, i, cx);
  }
}

}  // namespace tw::game
