// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/video/Surface.h"

namespace tw::assetgen {

// Right and bottom are exclusive, as in the game's own rectangles.
struct Rect {
  int l, t, r, b;
  constexpr int width() const { return r - l; }
  constexpr int height() const { return b - t; }
};

// A region of the game's sheet map.
constexpr Rect sheetRect(const platform::Rect& r) {
  return {r.left, r.top, r.right, r.bottom};
}

// The pixels two rectangles share.
constexpr Rect overlap(const Rect& a, const Rect& c) {
  return {a.l > c.l ? a.l : c.l, a.t > c.t ? a.t : c.t, a.r < c.r ? a.r : c.r,
          a.b < c.b ? a.b : c.b};
}

// The smallest rectangle holding both.
constexpr Rect bounds(const Rect& a, const Rect& c) {
  return {a.l < c.l ? a.l : c.l, a.t < c.t ? a.t : c.t, a.r > c.r ? a.r : c.r,
          a.b > c.b ? a.b : c.b};
}

}  // namespace tw::assetgen
