// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Explosions.h"

#include "game/SpriteKind.h"

namespace tw::game {

namespace {

// Explosions share a small fixed table: creation takes a free slot or adds no picture, and the
// per-frame update moves each one and ends its visit, so a caller may ask for more than fit.
constexpr SpriteKind kExplosion{shell::sheet::kExplosion, {}, 80};

struct Offset {
  int dx, dy;
};
constexpr Offset kAroundBoss[] = {{10, 10}, {40, 50}, {90, 10}, {170, -5}, {190, 100}, {25, 95}};

}  // namespace

void AddExplosion(World& g, shell::Context& cx, int x, int y) {
  if (TExplosion* e = g.Explosions.Create(0, kExplosionSlots - 1)) {
    Place(*e, kExplosion, x, y, 0, 0, cx.in.now);
  }
  if (g.ShipsToSink > 0) cx.PlaySound(shell::SndExplosion);
}

void UpdateExplosions(World& g, shell::Context& cx) {
  // Next is asked again after the visit ends, so a slot freed during it does not disturb the walk.
  for (int i = g.Explosions.Next(0); i < kExplosionSlots; i = g.Explosions.Next(i + 1)) {
    g.Explosions[i]->Move();
    EndVisit(g.Explosions, i, cx);
  }
}

void BossFinalExplosions(World& g, shell::Context& cx) {
  for (const Offset& o : kAroundBoss) AddExplosion(g, cx, g.BossX + o.dx, g.BossY + o.dy);
}

}  // namespace tw::game
