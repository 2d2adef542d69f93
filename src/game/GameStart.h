// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a game starts: 28 values installed as the game state, then the briefing; and
// the submarine's place when the briefing hands over to play.

#include <cstdint>

#include "game/GameState.h"
#include "game/PlayLimits.h"
#include "persist/Read_key.h"
#include "persist/SauvegardePartie.h"
#include "shell/Context.h"

namespace tw::game {

struct StartValues {
  int Level, Score, Lives, ShipsToSink, Health, Air, Fuel, Missiles;
  int AirRaids, Invincibilities, Specials, SuperFasts, Lasers, Money, Speed, SubModel;
  bool InvincibleActive, SuperFastActive, LaserActive;
  bool FireDown, OwnsDown, FireSimple, FireDouble, OwnsDouble, FireTriple, OwnsTriple;
  bool FireQuad, OwnsQuad;
};

// The play button's preset: level 3 with plenty of money, single shot only.
constexpr StartValues QuickStart{.Level = 3,
                                 .Score = 4000,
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
                                 .Money = 100000,
                                 .Speed = 4,
                                 .SubModel = 0,
                                 .InvincibleActive = false,
                                 .SuperFastActive = false,
                                 .LaserActive = false,
                                 .FireDown = false,
                                 .OwnsDown = false,
                                 .FireSimple = true,
                                 .FireDouble = false,
                                 .OwnsDouble = false,
                                 .FireTriple = false,
                                 .OwnsTriple = false,
                                 .FireQuad = false,
                                 .OwnsQuad = false};

// Also clears the typed shop code and takes the difficulty's name from the current slot.
void StartGame(shell::Context& cx, GameState& g, persist::TypedTexts& keys,
               const persist::SauvegardePartie& slots, const StartValues& v);

// The values stored in a slot. Throws EConvertError when a column is not a decimal integer.
StartValues SlotStartValues(const persist::SauvegardePartie& slots, int slot);

// Puts the submarine at its starting place (1, 300), standing still, with both latches open.
// The briefing calls it at the end of its wait, just before the playfield is emptied; `now`
// (Context::Ticks) starts its animation clock.
void SpawnPlayer(GameState& g, uint32_t now);

}  // namespace tw::game
