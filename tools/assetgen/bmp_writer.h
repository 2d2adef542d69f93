// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "indexed_image.h"
#include "palette.h"

namespace tw::assetgen {

// Uncompressed 8-bit BMP with the full 256-entry colour table, the form SDL_LoadBMP reads.
void writeIndexedBmp(const std::filesystem::path& path, const IndexedImage& image,
                     const Palette& palette);

}  // namespace tw::assetgen
