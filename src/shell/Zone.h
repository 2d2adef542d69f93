// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tw::shell {

// A click or hover area in the clamped mouse position, every bound inclusive: a strict bound
// such as 407 < x is written 408.
struct Zone {
  int xMin, xMax, yMin, yMax;
  constexpr bool Holds(int x, int y) const {
    return x >= xMin && x <= xMax && y >= yMin && y <= yMax;
  }
};

}  // namespace tw::shell
