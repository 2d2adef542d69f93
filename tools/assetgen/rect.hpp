#pragma once

namespace tw::assetgen {

// Right and bottom are exclusive, as in the game's own rectangles.
struct Rect {
  int l, t, r, b;
  constexpr int width() const { return r - l; }
  constexpr int height() const { return b - t; }
  constexpr bool contains(int x, int y) const { return x >= l && x < r && y >= t && y < b; }
};

}  // namespace tw::assetgen
