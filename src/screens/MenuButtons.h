// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The buttons of the menu screens: where a click on each answers, and the picture shown over
// it while the mouse is near. The form's click dispatch, the screens, and the asset generator
// (which paints the buttons under these zones) read them from here.

#include "shell/SheetMap.h"
#include "shell/Zone.h"

namespace tw::screens {

// Click zones, every bound inclusive: 407 < x < 480 is written 408..479.
inline constexpr shell::Zone kPlayZone{408, 479, 299, 343};
inline constexpr shell::Zone kOptionsZone{299, 849, 409, 493};
inline constexpr shell::Zone kHelpZone{711, 782, 300, 350};
inline constexpr shell::Zone kBestScoresZone{6, 203, 405, 476};
inline constexpr shell::Zone kSlotsZone{0, 165, 313, 387};
inline constexpr shell::Zone kCreditsZone{639, 770, 49, 239};
inline constexpr shell::Zone kBackZone{660, 708, 332, 459};
inline constexpr shell::Zone kNonZone{336, 374, 150, 180};
inline constexpr shell::Zone kOuiZone{256, 294, 150, 180};
inline constexpr shell::Zone kSlotsResetZone{633, 757, 10, 62};
inline constexpr shell::Zone kBestScoresResetZone{633, 757, 251, 301};

// A picture drawn at (x, y) while the mouse is inside `zone`, which is not the click zone.
struct Highlight {
  shell::Zone zone;
  platform::Rect source;
  int x, y;
};
inline constexpr Highlight kPlayHighlight{{407, 479, 296, 356}, shell::sheet::kPlayHover, 406, 290};
inline constexpr Highlight kHelpHighlight{{711, 782, 296, 356}, shell::sheet::kHelpHover, 707, 293};
inline constexpr Highlight kBackHighlight{{645, 708, 332, 424}, shell::sheet::kBackHover, 645, 320};

}  // namespace tw::screens
