// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The briefing's own step, shared with nothing else but its tests.

#include "game/GameState.h"
#include "platform/Platform.h"

namespace tw::screens {

// Puts the submarine at its starting place (1, 300), standing still, with both latches open.
// The briefing calls it at the end of its wait, just before the playfield is emptied.
void SpawnPlayer(game::GameState& g, platform::Clock& clock);

}  // namespace tw::screens
