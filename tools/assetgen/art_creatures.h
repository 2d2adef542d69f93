// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include "shell/SheetMap.h"

namespace tw::assetgen {

inline constexpr int kOctopusFrames = shell::sheet::kEnemyA.frames;
inline constexpr int kTurtleFrames = shell::sheet::kEnemyB.frames;
inline constexpr int kSharkFrames = shell::sheet::kEnemyC.frames;

// EnemyA, one 91 x 35 frame: the game-over picture crops its sheet rows below 35.
void drawOctopus(cairo_t* cr, int frame);
// EnemyB, one 63 x 39 frame.
void drawTurtle(cairo_t* cr, int frame);
// EnemyC, one 79 x 51 frame: the game-over crop cuts the last two columns of the 81.
void drawShark(cairo_t* cr, int frame);

}  // namespace tw::assetgen
