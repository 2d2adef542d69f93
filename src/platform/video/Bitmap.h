// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// BMP pictures and the palette file, mapped onto the display palette.

#include <string>

#include "platform/text/Text.h"
#include "platform/video/Surface.h"

namespace tw::platform {

// The 256 colour-table entries of a BMP file. Throws when the file is missing or has no table.
PaletteEntries LoadPaletteFile(const std::string& path);

// A new surface of the picture's size, its colours mapped to the nearest display colour.
Surface LoadBitmapSurface(const std::string& path, const PaletteEntries& display);

// Restores `surface` and copies the picture in again, stretched over the whole surface.
void ReloadBitmapSurface(Surface& surface, const std::string& path, const PaletteEntries& display);

// The pixel value that a colour takes on a surface drawn with `display`.
inline uint8_t MatchColor(const PaletteEntries& display, Rgb color) {
  return NearestColor(display, color);
}

inline void SetSourceColorKey(Surface& surface, const PaletteEntries& display, Rgb color) {
  surface.colorKey = MatchColor(display, color);
}

}  // namespace tw::platform
