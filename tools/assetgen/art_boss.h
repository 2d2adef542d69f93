// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

namespace tw::assetgen {

// The 274 x 140 boss, also the game-over picture: an armoured leviathan facing left.
void drawBoss(cairo_t* cr);

}  // namespace tw::assetgen
