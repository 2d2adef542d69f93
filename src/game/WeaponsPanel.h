// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The special weapons, used by clicking the cells of the panel in the top-right corner. The
// form's click handler calls this on the play screen, paused or not, with the click's place.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

void WeaponsPanelClick(World& g, shell::Context& cx, int x, int y);

}  // namespace tw::game
