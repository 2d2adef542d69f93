// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The numbers of a game come from the slots file, which a player may edit: any of them may
// stand at either end of the int range. Arithmetic on them is done in 64 bits and stored
// clamped to the int range, so it never overflows; within the range nothing changes.

#include <algorithm>
#include <climits>
#include <cstdint>

namespace tw::game {

constexpr int Clamped(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

constexpr void AddClamped(int& value, int64_t amount) {
  value = Clamped(int64_t{value} + amount);
}

}  // namespace tw::game
