// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "indexed_image.h"
#include "palette.h"

namespace tw::assetgen {

// Every picture the game cuts from its sprite sheet, each at the rectangle the game reads; the
// rest of the sheet stays the key colour.
IndexedImage buildSpriteSheet(ColourMatcher& matcher);

}  // namespace tw::assetgen
