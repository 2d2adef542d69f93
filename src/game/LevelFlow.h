// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// When a level is over and what comes next; how the submarine dies and what a life costs.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

// The last life leads to the game-over screen with applause; otherwise one spare life goes
// and the briefing follows.
void LoseLife(World& g, shell::Context& cx);

// Made by the shots loop after every pair of slots. The enemies vanish at the hit that sinks
// the last ship; a little over 1000 ms later the next level's briefing (or the shop before a
// boss level) follows, or, after level 42, the game-over screen 3000 ms after that. True when
// the level moved on: the shots loop then ends for this frame. Safe to repeat.
bool EndOfLevelCheck(World& g, shell::Context& cx);

// At the end of the frame: health, air and ammunition deaths, then the end of the death delay.
void Deaths(World& g, shell::Context& cx);

}  // namespace tw::game
