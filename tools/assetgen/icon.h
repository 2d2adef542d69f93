// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tw::assetgen {

// The game's icon in the sizes a desktop theme asks for: DIR/NxN/apps/tidewolf.png.
void writeIcons(const std::string& dir);

}  // namespace tw::assetgen
