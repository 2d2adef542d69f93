// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every contact of the play screen and what it is worth.

#include <algorithm>

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

// Two hit rectangles collide when their intersection is not empty: rectangles that only share
// an edge do not, and an empty rectangle (a sprite not yet moved) collides with nothing.
inline bool Collide(const Rect& a, const Rect& b) {
  return std::max(a.left, b.left) < std::min(a.right, b.right) &&
         std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

// Right after a player shot's Move: it is tested against every enemy, in slot order, without
// stopping at the first hit. Shots and beams find their enemies through g.EnemyHits, which the
// play frame prepares after the spawning step.
void PlayerShotAgainstEnemies(World& g, shell::Context& cx, TSprite& shot);
// Right after a beam segment's Move; the boss is immune.
void LaserAgainstEnemies(World& g, shell::Context& cx, TSprite& beam);
// Right after an enemy shot's Move.
void EnemyShotAgainstSubmarine(World& g, TSprite& shot);
// First step of an enemy's update; true when the contact rule applied (the enemy then neither
// steers nor fires this frame).
bool EnemyTouchesSubmarine(World& g, shell::Context& cx, TSprite& enemy);
// Before a bonus's Move; invincibility does not matter.
void AirBonusAgainstSubmarine(World& g, TSprite& bonus);
void MoneyBonusAgainstSubmarine(World& g, shell::Context& cx, TSprite& bonus);

}  // namespace tw::game
