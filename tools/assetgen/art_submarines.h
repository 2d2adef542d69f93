// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include "shell/SheetMap.h"

namespace tw::assetgen {

inline constexpr int kSubmarineModels = shell::sheet::kSubmarineModels;

// One 91 x 41 frame of a player submarine facing right. The body keeps to rows 1..33 and
// columns 2..84: the game-over crops cut across neighbouring rows of the sheet, and the shop's
// click zones are 89 wide.
void drawSubmarine(cairo_t* cr, int model, bool invincible);

// The small picture of a model that serves both as life icon and as the panel's overlay,
// drawn to fill a box of w x h.
void drawLifeIcon(cairo_t* cr, int model, double w, double h);

}  // namespace tw::assetgen
