// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One frame of the play screen, on a back buffer just filled with colour 0. Its steps are also
// the drawing order.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

void PlayFrame(GameState& g, shell::Context& cx);

}  // namespace tw::game
