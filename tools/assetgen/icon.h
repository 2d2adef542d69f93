// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tw::assetgen {

// The game's icon in the sizes a desktop theme asks for: DIR/NxN/apps/tidewolf.png.
void writeIcons(const std::string& dir);
// The same icon at 64 x 64 for the game's window: a 32-bit BMP with alpha, which SDL reads
// without an image library.
void writeWindowIcon(const std::string& path);

}  // namespace tw::assetgen
