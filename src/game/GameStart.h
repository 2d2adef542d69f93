// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a game starts: a saved game installed as the game state, then the briefing; and
// the submarine's place when the briefing hands over to play.

#include <cstdint>

#include "game/GameState.h"
#include "game/PlayLimits.h"
#include "persist/Read_key.h"
#include "persist/SauvegardePartie.h"
#include "shell/Context.h"

namespace tw::game {

// The play button's preset: level 3 with plenty of money, single shot only.
constexpr persist::SavedPlay QuickStart{.Level = 3,
                                        .Score = 4000,
                                        .Money = 100000,
                                        .Lives = 3,
                                        .ShipsToSink = 3,
                                        .Health = kFullHealth,
                                        .Air = kFullAir,
                                        .Fuel = kFullFuel,
                                        .Missiles = 100,
                                        .AirRaids = 1,
                                        .Invincibilities = 42,
                                        .Specials = 1,
                                        .SuperFasts = 6,
                                        .Lasers = 6,
                                        .SubModel = 0,
                                        .FireSimple = true};

// Installs `v` as the running game, at the starting speed with no effect active; also clears
// the typed shop code and takes the difficulty's name from the current slot.
void StartGame(shell::Context& cx, GameState& g, const persist::SavedPlay& v);
// Puts the submarine at its starting place (1, 300), standing still, with both latches open.
// The briefing calls it at the end of its wait, just before the playfield is emptied; `now`
// (the frame's time) starts its animation clock.
void SpawnPlayer(World& g, uint32_t now);

}  // namespace tw::game
