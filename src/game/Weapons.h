// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The submarine's main weapons: the shots and beams they create, the fire key and the bomb key.

#include <span>

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

// A shot in the first free slot of PlayerShots (player) or EnemyShots; it starts 10 pixels
// (player) or 8 pixels (enemy) below y. Nothing happens when the table is full.
void FireShot(World& g, shell::Context& cx, int x, int y, int dx, int dy, bool player);
// A laser beam segment at exactly (x, y).
void FireLaser(World& g, shell::Context& cx, int x, int y, int dx, int dy);

// Where the keys' and the joystick's shots leave the submarine: X + Width div 2 - 5.
int MuzzleX(const TSprite& sub);

// The missile launcher's fire: its sound, then for each of `dys` one shot from the muzzle,
// `dx` across and that step down, and one missile spent. The keys and the joystick all fire
// through it.
void FireMissiles(World& g, shell::Context& cx, const TSprite& sub, int dx,
                  std::span<const int> dys);
// A bomb: one shot straight down.
inline constexpr int kBomb[] = {6};
// The joystick's first button: one shot straight ahead.
inline constexpr int kStraightAhead[] = {0};

// Fire key W (keyboard only, while ships are left to sink): the laser while it is active,
// otherwise the selected pattern, or free rapid fire while superfast is active.
void FireKey(World& g, shell::Context& cx);
// Bomb key X: one bomb per press when bombs are selected.
void BombKey(World& g, shell::Context& cx);

}  // namespace tw::game
