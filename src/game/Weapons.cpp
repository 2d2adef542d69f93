// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Weapons.h"

#include "game/Saturating.h"
#include "game/SpriteKind.h"

namespace tw::game {

namespace {

constexpr SpriteKind kPlayerShot{{shell::sheet::kPlayerShot, 1}, {0, 0, 10, 17}, 10000};
constexpr SpriteKind kEnemyShot{{shell::sheet::kEnemyShot, 1}, {0, 0, 10, 10}, 10000};
constexpr SpriteKind kLaserBeam{{shell::sheet::kLaserSegment, 1}, {0, 0, 7, 7}, 10000};

void firePattern(GameState& g, shell::Context& cx, const TSprite& sub) {
  const bool fast = g.SuperFastActive;
  const int x = MuzzleX(sub);
  auto shot = [&](int dy) { FireShot(g, cx, x, sub.Y, 8, dy, true); };
  if (fast) {
    cx.StreamPlay(shell::EffectStreamChannel, shell::StreamSuperFast);
  } else {
    cx.PlaySound(shell::SndPlayerShot);
  }
  if (g.FireSimple || g.FireTriple || fast) {
    shot(0);
    if (!fast) AddClamped(g.Missiles, -1);
  }
  if ((g.FireDouble || g.FireTriple || g.FireQuad) && !fast) {
    shot(1);
    AddClamped(g.Missiles, -1);
    shot(-1);
    AddClamped(g.Missiles, -1);
  }
  if (g.FireQuad && !fast) {
    shot(2);
    shot(-2);
    AddClamped(g.Missiles, -2);
  }
  g.CanFire = false;
}

}  // namespace

void FireShot(GameState& g, shell::Context& cx, int x, int y, int dx, int dy, bool player) {
  auto& table = player ? g.PlayerShots : g.EnemyShots;
  if (TSprite* s = table.Create(0, kLastSlot)) {
    Place(*s, player ? kPlayerShot : kEnemyShot, x, y + (player ? 10 : 8), dx, dy, cx.Ticks());
  }
}

void FireLaser(GameState& g, shell::Context& cx, int x, int y, int dx, int dy) {
  if (TSprite* s = g.LaserBeams.Create(0, kLastSlot)) {
    Place(*s, kLaserBeam, x, y, dx, dy, cx.Ticks());
  }
}

int MuzzleX(const TSprite& sub) {
  return sub.X + sub.Width / 2 - 5;
}

void FireKey(GameState& g, shell::Context& cx) {
  const TSprite& sub = *g.Submarine();
  const bool held = cx.ActionHeld(shell::Action::Fire);
  if (g.LaserActive) {
    // The beam flows while W is held and the submarine stands still.
    if (held && !g.Moving) {
      cx.StreamPlay(shell::EffectStreamChannel, shell::StreamLaser);
      FireLaser(g, cx, MuzzleX(sub), sub.Y, 8, 0);
    }
    if (!held) cx.StreamStop(shell::StreamLaser);
    return;
  }
  cx.StreamStop(shell::StreamLaser);
  if (held && ((g.CanFire && g.Missiles > 0) || g.SuperFastActive)) {
    firePattern(g, cx, sub);
  } else if (!held) {
    g.CanFire = true;
    cx.StreamStop(shell::StreamSuperFast);
  }
}

void BombKey(GameState& g, shell::Context& cx) {
  const TSprite& sub = *g.Submarine();
  const bool held = cx.ActionHeld(shell::Action::Bomb);
  if (held && g.CanBomb && g.FireDown && g.Missiles > 0) {
    cx.PlaySound(shell::SndPlayerShot);
    AddClamped(g.Missiles, -1);
    FireShot(g, cx, MuzzleX(sub), sub.Y, 0, 6, true);
    g.CanBomb = false;
  } else if (!held) {
    g.CanBomb = true;
  }
}

}  // namespace tw::game
