// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

namespace tw::assetgen {

// The 800 x 599 backdrop of the menu screens, carrying the buttons in their normal state under
// the menu's click zones.
void drawMenuPicture(cairo_t* cr);

// The hover states, each drawn in its own picture's coordinates.
void drawPlayHover(cairo_t* cr);  // 74 x 62, shown at (406, 290)
void drawHelpHover(cairo_t* cr);  // 75 x 71, shown at (707, 293)
void drawBackHover(cairo_t* cr);  // 77 x 151, shown at (645, 320)

}  // namespace tw::assetgen
