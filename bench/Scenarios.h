// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The play states the benchmarks time, built with the game's own creators and then placed by a
// fixed pseudo-random layout, so every run and every iteration starts from the same state.

#include <cstdint>

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::bench {

// Level 9 as a player sees it: the dozen enemies its spawner allows, a few dozen shots of the
// submarine and of the enemies, two bonuses and two explosions.
void FillTypical(game::GameState& g, shell::Context& cx);

// The worst case the tables allow, on level 42 (its enemies never leave the band): 4200 enemies
// over the whole play area, 4201 player shots, enemy shots and laser beams, most of them beyond
// the right edge where the shots that missed keep their slots, both bonus tables and the
// explosions full. A few shots and one beam cross the enemies, not enough to end the level in
// the first frame; a few dozen shots and beams fly back from beyond the right edge and reach
// the enemies from the second frame on, one of each a frame. The submarine is invincible so that it
// lives through the enemy fire.
void FillSaturated(game::GameState& g, shell::Context& cx);

// Both also reseed the game's random generator with this value.
constexpr uint32_t kScenarioSeed = 20240611;

}  // namespace tw::bench
