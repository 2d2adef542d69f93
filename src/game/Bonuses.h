// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Air and money bonuses: created at the right edge, drifting left, collected by touching them.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

void SpawnAirBonus(World& g, shell::Context& cx);
void SpawnMoneyBonus(World& g, shell::Context& cx);

// The frame's bonus step: a chance of a new air bonus, the update of the air bonuses, then the
// same for money. The chances shrink with the level.
void UpdateBonuses(World& g, shell::Context& cx);

}  // namespace tw::game
