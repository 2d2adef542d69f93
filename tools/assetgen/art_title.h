// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

namespace tw::assetgen {

// The 479 x 244 title over the main menu. Its top-right corner stays empty: the player's name
// is written there.
void drawTitle(cairo_t* cr);

// The 151 x 202 picture beside the title that carries the Credits button on its right part.
void drawSidePicture(cairo_t* cr);

}  // namespace tw::assetgen
