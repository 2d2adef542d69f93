// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Weapons.h"

#include <array>

#include "game/Saturating.h"
#include "game/SpriteKind.h"

namespace tw::game {

namespace {

// Turns the fire and bomb keys into sprites in the shot and beam tables. FireKey chooses between
// laser, superfast and the selected pattern; patterns and bombs go through FireMissiles, which
// spends missiles, while the other two create their sprites directly and spend none. CanFire and
// CanBomb last from frame to frame, so a held key launches once until it is released. Both key
// functions dereference the submarine, which must exist.
constexpr SpriteKind kPlayerShot{{shell::sheet::kPlayerShot, 1}, {0, 0, 10, 17}, 10000};
constexpr SpriteKind kEnemyShot{{shell::sheet::kEnemyShot, 1}, {0, 0, 10, 10}, 10000};
constexpr SpriteKind kLaserBeam{{shell::sheet::kLaserSegment, 1}, {0, 0, 7, 7}, 10000};

void firePattern(World& g, shell::Context& cx, const TSprite& sub) {
  if (g.SuperFastActive) {
    // Free rapid fire: one straight shot, its own sound, no missile spent.
    cx.StreamPlay(shell::EffectStreamChannel, shell::StreamSuperFast);
    FireShot(g, cx, MuzzleX(sub), sub.Y, 8, 0, true);
  } else {
    // Five is the most the flags can add: triple gives 0, 1, -1 and quad 1, -1, 2, -2.
    std::array<int, 5> dys{};
    size_t count = 0;
    if (g.FireSimple || g.FireTriple) dys[count++] = 0;
    if (g.FireDouble || g.FireTriple || g.FireQuad) {
      dys[count++] = 1;
      dys[count++] = -1;
    }
    if (g.FireQuad) {
      dys[count++] = 2;
      dys[count++] = -2;
    }
    FireMissiles(g, cx, sub, 8, std::span(dys).first(count));
  }
  // Superfast ignores this flag, but if it ends with the key still down, the launcher waits for a
  // release.
  g.CanFire = false;
}

}  // namespace

void FireShot(World& g, shell::Context& cx, int x, int y, int dx, int dy, bool player) {
  auto& table = player ? g.PlayerShots : g.EnemyShots;
  if (TSprite* s = table.Create(0, kLastSlot)) {
    Place(*s, player ? kPlayerShot : kEnemyShot, x, y + (player ? 10 : 8), dx, dy, cx.in.now);
  }
}

void FireLaser(World& g, shell::Context& cx, int x, int y, int dx, int dy) {
  if (TSprite* s = g.LaserBeams.Create(0, kLastSlot)) {
    Place(*s, kLaserBeam, x, y, dx, dy, cx.in.now);
  }
}

// Centres the 10-pixel-wide player shot: X 100 and Width 60 give 125.
int MuzzleX(const TSprite& sub) {
  return sub.X + sub.Width / 2 - 5;
}

void FireMissiles(World& g, shell::Context& cx, const TSprite& sub, int dx,
                  std::span<const int> dys) {
  cx.PlaySound(shell::SndPlayerShot);
  for (const int dy : dys) {
    FireShot(g, cx, MuzzleX(sub), sub.Y, dx, dy, true);
    AddClamped(g.Missiles, -1);
  }
}

void FireKey(World& g, shell::Context& cx) {
  const TSprite& sub = *g.Submarine();
  const bool held = cx.in.Held(shell::Action::Fire);
  if (g.LaserActive) {
    // The beam flows while W is held and the submarine stands still.
    if (held && !g.Moving) {
      cx.StreamPlay(shell::EffectStreamChannel, shell::StreamLaser);
      FireLaser(g, cx, MuzzleX(sub), sub.Y, 8, 0);
    }
    if (!held) cx.StreamStop(shell::StreamLaser);
    return;
  }
  // Also silences a beam whose laser time ended while the key was held.
  cx.StreamStop(shell::StreamLaser);
  if (held && ((g.CanFire && g.Missiles > 0) || g.SuperFastActive)) {
    firePattern(g, cx, sub);
  } else if (!held) {
    g.CanFire = true;
    cx.StreamStop(shell::StreamSuperFast);
  }
}

void BombKey(World& g, shell::Context& cx) {
  const TSprite& sub = *g.Submarine();
  const bool held = cx.in.Held(shell::Action::Bomb);
  if (held && g.CanBomb && g.FireDown && g.Missiles > 0) {
    FireMissiles(g, cx, sub, 0, kBomb);
    // Cleared only when a bomb drops, so a key already held can still drop one once bombs are
    // selected.
    g.CanBomb = false;
  } else if (!held) {
    g.CanBomb = true;
  }
}

}  // namespace tw::game
