// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of equal pictures: the lives, bars and stocks of the shop and the slots screen.

#include "screens/Form.h"

namespace tw::screens {

// `count` copies of `icon` from (x, y), `step` pixels apart. A picture that would cross the
// right edge is refused by the blit, so the row stops there: a huge count costs nothing.
inline void DrawIconRow(Form& f, const platform::Rect& icon, int x, int y, int step, int count) {
  for (int i = 0; i < count && x + step * i < shell::kScreenWidth; ++i) {
    f.Cx.BlitKey(icon, x + step * i, y);
  }
}

}  // namespace tw::screens
