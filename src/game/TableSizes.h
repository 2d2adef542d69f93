// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixed capacities of the seven object tables.

namespace tw::game {

constexpr int kTableSize = 4201;  // slots 0 .. 4200
constexpr int kLastSlot = 4200;
constexpr int kBonusSlots = 11;     // 0 .. 10
constexpr int kExplosionSlots = 6;  // 0 .. 5

}  // namespace tw::game
