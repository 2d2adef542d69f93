// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tw::assetgen {

// Right and bottom are exclusive, as in the game's own rectangles.
struct Rect {
  int l, t, r, b;
  constexpr int width() const { return r - l; }
  constexpr int height() const { return b - t; }
};

}  // namespace tw::assetgen
