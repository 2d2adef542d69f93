// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers the play rules, the status display, the briefing and the shop share: the play
// area, the bars' caps and the last level.

#include "shell/Display.h"

namespace tw::game {

// The status display owns the rows above the play area; sprites live from here to the bottom.
inline constexpr int kPlayTop = 70;
inline constexpr int kPlayHeight = shell::kScreenHeight - kPlayTop;

// The bars: health 21 pieces of 10 px and air 41 pieces 5 px apart, both from x 300 to 509;
// fuel shows one piece less than its value, so a full tank of 42 fills its bar too.
inline constexpr int kFullHealth = 21;
inline constexpr int kFullFuel = 42;
// A new life, a new level and the shop fill the air to 42, like the fuel; the play frame holds
// it at 41, the pieces its bar shows, and so does an air bonus.
inline constexpr int kFullAir = 42;
inline constexpr int kPlayAirCap = 41;
// Pixels the submarine moves a frame for each direction held; every game starts at it.
inline constexpr int kStartSpeed = 4;
inline constexpr int kBossLifeCap = 24;  // 24 pieces of 7 px from x 340

inline constexpr int kLastLevel = 42;

}  // namespace tw::game
