// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way a game starts: 28 values installed as the game state, then the briefing.

#include "persist/SauvegardePartie.h"

namespace tw::screens {

class TMainForm;

struct StartValues {
  int Level, Score, Lives, ShipsToSink, Health, Air, Fuel, Missiles;
  int AirRaids, Invincibilities, Specials, SuperFasts, Lasers, Money, Speed, SubModel;
  bool InvincibleActive, SuperFastActive, LaserActive;
  bool FireDown, OwnsDown, FireSimple, FireDouble, OwnsDouble, FireTriple, OwnsTriple;
  bool FireQuad, OwnsQuad;
};

// The play button's preset: level 3 with plenty of money, single shot only.
constexpr StartValues QuickStart{
    3, 4000, 3,     3,     21,    42,    42,    100,  1,     42,    1,     6,     6,     100000,
    4, 0,    false, false, false, false, false, true, false, false, false, false, false, false};

void StartGame(TMainForm& f, const StartValues& v);

// The values stored in a slot. Throws EConvertError when a column is not a decimal integer.
StartValues SlotStartValues(const persist::SauvegardePartie& slots, int slot);

}  // namespace tw::screens
