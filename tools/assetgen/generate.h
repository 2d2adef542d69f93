// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace tw::assetgen {

// Writes the pictures under OUTDIR/Images and the sounds under OUTDIR/sons, creating the folders.
// Throws std::exception with a message fit for the user on any failure.
void generateData(const std::filesystem::path& outDir);

// Writes DIR/Sprite.bmp, the only picture that carries lettering, in the language gettext speaks.
void generateLettering(const std::filesystem::path& dir);

}  // namespace tw::assetgen
