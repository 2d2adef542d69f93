// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "indexed_image.h"
#include "palette.h"

namespace tw::assetgen {

inline constexpr int kBackgroundLoop = 1600;
inline constexpr int kBackgroundWidth = 2400;
inline constexpr int kBackgroundHeight = 600;

// The play screen's scrolling sea. The game scrolls through the first 1600 columns and shows 800
// at a time, so the picture is a seamless 1600-wide loop followed by its first 800 columns again.
IndexedImage buildBackground(ColourMatcher& matcher);

}  // namespace tw::assetgen
