// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include "shell/SheetMap.h"

namespace tw::assetgen {

inline constexpr int kExplosionFrames = shell::sheet::kExplosion.frames;
inline constexpr int kCoinFrames = shell::sheet::kMoneyBonus.frames;

// One 48 x 37 explosion frame: the row below belongs to a small submarine picture.
void drawExplosion(cairo_t* cr, int frame);
// 20 x 7: a shot to the right and, seen by the player, also a falling bomb.
void drawPlayerShot(cairo_t* cr);
void drawEnemyShot(cairo_t* cr);        // 6 x 6
void drawLaserSegment(cairo_t* cr);     // 12 x 3, butting into a continuous beam
void drawAirBonus(cairo_t* cr);         // 49 x 44
void drawCoin(cairo_t* cr, int frame);  // 29 x 29

}  // namespace tw::assetgen
