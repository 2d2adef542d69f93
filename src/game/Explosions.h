// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The six explosion slots.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

// An explosion at (x, y) in the first free of the six slots. The sound plays whenever ships
// are still to be sunk, even when every slot is busy; once the level is won they are silent.
void AddExplosion(World& g, shell::Context& cx, int x, int y);

// The frame's update of the explosions: each shows its six pictures, then is freed.
void UpdateExplosions(World& g, shell::Context& cx);

// Every frame between the boss's last hit and the next screen: six explosions around the
// place of that hit, which keep the spot burning as slots come free.
void BossFinalExplosions(World& g, shell::Context& cx);

}  // namespace tw::game
