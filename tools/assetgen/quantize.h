// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "canvas.h"
#include "indexed_image.h"
#include "palette.h"

namespace tw::assetgen {

enum class Blit {
  Keyed,  // drawn over other pictures: transparent = key, opaque never the key
  Plain,  // copied whole: black is shown as black
};

struct QuantizeStyle {
  Blit blit;
  // Spread of the ordered dither in colour steps; 0 for crisp small sprites.
  int dither;
};

// Maps a canvas to palette indices. Pixels less than half covered become the key, so antialiased
// rims neither darken to a black halo nor leave holes. (phaseX, phaseY) is where the canvas sits
// in its final picture, so the dither pattern runs on across neighbouring pieces.
IndexedImage quantize(const Canvas& canvas, ColourMatcher& matcher, QuantizeStyle style, int phaseX,
                      int phaseY);

}  // namespace tw::assetgen
