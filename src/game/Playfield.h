// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/GameState.h"

namespace tw::game {

// Empties the enemy slots; unless `enemiesOnly`, also every other table but the submarine,
// then refills the bars for a new life and clears the briefing's timer and death causes.
void ResetPlayfield(World& g, bool enemiesOnly);

}  // namespace tw::game
