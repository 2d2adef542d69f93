// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of equal pictures: the bars' pieces, the lives, and the icons of the briefing and the
// shop.

#include "shell/Context.h"

namespace tw::shell {

// `count` copies of `icon` from (x, y), `step` pixels apart, up to the first that would cross
// the screen's right edge: the blit would refuse it and every one after it, so a huge count
// costs nothing.
inline void DrawIconRow(Context& cx, const platform::Rect& icon, int x, int y, int step,
                        int count) {
  for (int i = 0; i < count; ++i) {
    const int left = x + step * i;
    if (left + icon.Width() > kScreenWidth) break;
    cx.BlitKey(icon, left, y);
  }
}

}  // namespace tw::shell
