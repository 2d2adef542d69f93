// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemies and the boss: when they appear, how they swim and when they shoot. They live in
// Ships slots 1 to 4200; slot 0 is the submarine.

#include "game/GameState.h"
#include "game/SpriteKind.h"
#include "shell/Context.h"

namespace tw::game {

inline constexpr SpriteKind kEnemyA{shell::sheet::kEnemyA, {3, 3, 57, 32}, 200};
inline constexpr SpriteKind kEnemyB{shell::sheet::kEnemyB, {3, 3, 61, 37}, 100};
inline constexpr SpriteKind kEnemyC{shell::sheet::kEnemyC, {3, 3, 79, 49}, 100};
inline constexpr SpriteKind kBoss{{shell::sheet::kBoss, 1}, {3, 3, 274, 140}, 100};

// Class-1 enemies only ever take slots 2 to 13; the others the first free slot from 1.
void SpawnEnemyA(World& g, shell::Context& cx);
void SpawnEnemyB(World& g, shell::Context& cx);
void SpawnEnemyC(World& g, shell::Context& cx);
// Counts the boss only when a slot was found.
void SpawnBoss(World& g, shell::Context& cx);

// Once per unpaused frame while ships are left to sink: perhaps one enemy of the level's kind,
// and on level 42 perhaps one of each.
void SpawnEnemies(World& g, shell::Context& cx);

// The frame's update of Ships: the submarine only moves and draws; each enemy in slot order
// touches the submarine or steers and fires, then moves and draws.
void UpdateShips(World& g, shell::Context& cx);

}  // namespace tw::game
