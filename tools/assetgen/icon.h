// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tw::assetgen {

// The game's icon in the sizes a desktop theme asks for: DIR/NxN/apps/tidewolf.png, and the
// scalable one.
void writeIcons(const std::string& dir);
// The same icon at 64 x 64 for the game's window: a 32-bit BMP with alpha, which SDL reads
// without an image library.
void writeWindowIcon(const std::string& path);

// The same drawing through Cairo's SVG surface: DIR/scalable/apps/tidewolf.svg.
void writeScalableIcon(const std::string& dir);

}  // namespace tw::assetgen
