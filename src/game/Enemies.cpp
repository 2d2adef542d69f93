// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Enemies.h"

#include <algorithm>

#include "game/Collisions.h"
#include "game/PlayLimits.h"
#include "game/Weapons.h"

namespace tw::game {

namespace {

constexpr int kRightTurn = 801;  // ordinary enemies turn back beyond this x
constexpr int64_t kFarthestStep = 1 << 20;

void spawnEnemy(World& g, shell::Context& cx, const SpriteKind& kind, int first, int last) {
  if (TSprite* e = g.Ships.Create(first, last)) {
    Place(*e, kind, 795, kPlayTop + cx.random(kPlayHeight), -3, -3, cx.in.now);
  }
}

// Levels 10, 20, 30 and 40 would have no chance at all (Level mod 10 = 0) and could never be
// finished; they get the chance of a tenth level instead.
int spawnChance(int level) {
  const int tenth = level % 10;
  return 5 * (tenth == 0 ? 10 : tenth);
}

// The movement rule belongs to the level class, not to the enemy's kind. Judged on the
// position before this frame's Move; at most one turn.
void steer(const World& g, TSprite& e) {
  switch (g.Level % 4) {
    case 1:
      if (e.X <= 550 || e.X > kRightTurn) e.DX = -e.DX;
      break;
    case 2:
      e.DY = 0;
      if (e.X <= 300 || e.X > kRightTurn) e.DX = -e.DX;
      break;
    case 3:
      e.DY = 0;
      if (e.X <= 0 || e.X > kRightTurn) e.DX = -e.DX;
      break;
    default: {
      // The boss turns before its next step would leave the band, so a step that does not
      // divide the distance (level 40) cannot carry it out of the play area.
      const int nextY = e.Y + e.DY;
      if (nextY < kPlayTop || nextY > shell::kScreenHeight - e.Height) {
        e.DY = -e.DY;
      } else if (e.X <= 0 || e.X > shell::kScreenWidth - e.Width) {
        e.DX = -e.DX;
      }
    }
  }
}

// s is the sign drawn for this enemy this frame; every other number is drawn anew.
void fire(World& g, shell::Context& cx, const TSprite& e, int s) {
  const int x = e.X + e.Width / 2 - 5;
  const int64_t level = g.Level;
  // A shot that steps farther than the screen is high leaves it on its first move whatever
  // its step, so the step is bounded there: a move by it can never overflow.
  auto shot = [&](int dx, int64_t dy) {
    FireShot(g, cx, x, e.Y, dx, static_cast<int>(std::clamp(dy, -kFarthestStep, kFarthestStep)),
             false);
  };
  if (cx.random(10000) < level * 10) shot(-8, s * cx.random(g.Level) + 1);
  if (!BossLevel(g)) return;
  if (cx.random(3000) < level * 30) shot(-8, s * cx.random(g.Level) + 1);
  if (cx.random(3000) < level * 20) shot(8, s * cx.random(g.Level) + 1);
  if (cx.random(3000) < level * 30) shot(0, s * (int64_t{cx.random(g.Level)} + 1));
}

}  // namespace

void SpawnEnemyA(World& g, shell::Context& cx) {
  spawnEnemy(g, cx, kEnemyA, 2, 13);
}

void SpawnEnemyB(World& g, shell::Context& cx) {
  spawnEnemy(g, cx, kEnemyB, 1, kLastSlot);
}

void SpawnEnemyC(World& g, shell::Context& cx) {
  spawnEnemy(g, cx, kEnemyC, 1, kLastSlot);
}

void SpawnBoss(World& g, shell::Context& cx) {
  if (TSprite* e = g.Ships.Create(1, kLastSlot)) {
    const int step = g.Level / 8;
    Place(*e, kBoss, 300, 230, step + 2, step - 2, cx.in.now);
    g.BossCount += 1;
  }
}

void SpawnEnemies(World& g, shell::Context& cx) {
  if (cx.random(400) < spawnChance(g.Level) && !g.GameEnding && g.Level != kLastLevel) {
    switch (g.Level % 4) {
      case 1:
        SpawnEnemyA(g, cx);
        break;
      case 2:
        SpawnEnemyB(g, cx);
        break;
      case 3:
        SpawnEnemyC(g, cx);
        break;
      default:
        if (g.BossCount < 1) SpawnBoss(g, cx);
    }
  }
  if (g.Level == kLastLevel && cx.random(400) < 5 && !g.GameEnding) {
    SpawnEnemyA(g, cx);
    SpawnEnemyB(g, cx);
    SpawnEnemyC(g, cx);
  }
}

// Frames the submarine blinks after a hit: five blinks in a fifth of a second.
constexpr int kHitFlashFrames = 10;

void UpdateShips(World& g, shell::Context& cx) {
  if (g.Ships.Occupied(0)) {
    g.Ships[0]->Move();
    if (g.Health < g.HealthLastDrawn) g.HitFlashFrames = kHitFlashFrames;
    g.HealthLastDrawn = g.Health;
    if (g.HitFlashFrames > 0) --g.HitFlashFrames;
    // Hidden every other frame of the flash: a hit shows on the submarine itself.
    EndVisit(g.Ships, 0, cx, g.HitFlashFrames % 2 == 1);
  }
  for (int i = g.Ships.Next(1); i < kTableSize; i = g.Ships.Next(i + 1)) {
    TSprite& e = *g.Ships[i];
    if (!EnemyTouchesSubmarine(g, cx, e)) {
      const int s = cx.random(2) == 1 ? -1 : 1;
      steer(g, e);
      if (g.ShipsToSink > 0) fire(g, cx, e, s);
    }
    e.Move();
    EndVisit(g.Ships, i, cx);
  }
}

}  // namespace tw::game
