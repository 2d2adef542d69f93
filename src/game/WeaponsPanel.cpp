// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/WeaponsPanel.h"

#include "game/Saturating.h"
#include "game/Weapons.h"
#include "shell/Zone.h"

namespace tw::game {

namespace {

// A panel cell, bounds inclusive: the top row's own tests are 2 <= y <= 30 and, for the two
// right-hand cells, also 2 < y < 30; the columns are strict (667 < x < 710 is 668..709).
using Cell = shell::Zone;
constexpr Cell kAirRaidCell{668, 709, 2, 30};
constexpr Cell kInvincibilityCell{714, 755, 3, 29};
constexpr Cell kSpecialCell{757, 798, 3, 29};
constexpr Cell kSuperFastCell{668, 712, 33, 56};
constexpr Cell kLaserCell{714, 755, 33, 56};
constexpr Cell kMissilesCell{757, 798, 33, 56};

struct Step {
  int dx, dy;
};
constexpr Step kBurst[] = {{0, 3}, {0, -3}, {3, 0}, {-3, 0}, {3, 3}, {3, -3}, {-3, 3}, {-3, -3}};

// Six bombs that fall slowly to the right across the middle of the screen.
void airRaid(World& g, shell::Context& cx) {
  if (g.AirRaids <= 0) return;
  cx.PlaySound(shell::SndAirRaid);
  for (int i = 0; i < 6; ++i) FireShot(g, cx, 310 + 50 * i, 71 + 5 * i, 1, 3, true);
  AddClamped(g.AirRaids, -1);
}

void invincibility(World& g, shell::Context& cx) {
  if (g.Invincibilities <= 0) return;
  g.InvincibleActive = true;
  g.InvincibleTimer = cx.in.now;
  AddClamped(g.Invincibilities, -1);
}

// Eight shots from the submarine's corner, not its muzzle.
void eightWayBurst(World& g, shell::Context& cx) {
  const TSprite* sub = g.Submarine();
  if (g.Specials <= 0 || !sub) return;
  for (const Step& s : kBurst) FireShot(g, cx, sub->X, sub->Y, s.dx, s.dy, true);
  AddClamped(g.Specials, -1);
}

void superFast(World& g, shell::Context& cx) {
  if (g.SuperFasts <= 0 || g.Missiles <= 20 || BossLevel(g) || g.SubModel < 1) return;
  g.SuperFastActive = true;
  g.SuperFastTimer = cx.in.now;
  AddClamped(g.SuperFasts, -1);
  AddClamped(g.Missiles, -20);
}

void laser(World& g, shell::Context& cx) {
  if (g.Lasers <= 0 || BossLevel(g) || g.SubModel != 2) return;
  AddClamped(g.Lasers, -1);
  g.LaserActive = true;
  g.LaserTimer = cx.in.now;
}

void freeMissiles(World& g) {
  if (g.Score > 5000) AddClamped(g.Missiles, 5);
}

}  // namespace

void WeaponsPanelClick(World& g, shell::Context& cx, int x, int y) {
  if (kAirRaidCell.Holds(x, y)) airRaid(g, cx);
  if (kInvincibilityCell.Holds(x, y)) invincibility(g, cx);
  if (kSpecialCell.Holds(x, y)) eightWayBurst(g, cx);
  if (kSuperFastCell.Holds(x, y)) superFast(g, cx);
  if (kLaserCell.Holds(x, y)) laser(g, cx);
  if (kMissilesCell.Holds(x, y)) freeMissiles(g);
}

}  // namespace tw::game
