// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <string_view>

#include "platform/text/FaceTable.h"

namespace tw::assetgen {

// A file the lettering is drawn with, in the folder its Debian package installs it in.
struct FontFile {
  platform::FontPackage package;
  std::string_view file;
};

inline constexpr FontFile kSansBold{platform::kDejaVuCore, "DejaVuSans-Bold.ttf"};
inline constexpr FontFile kSerifBold{platform::kDejaVuCore, "DejaVuSerif-Bold.ttf"};

// Makes `font` at `size` the font of `cr`, read from its file and hinted as Debian's default
// desktop hints: the machine's font matching and its settings never choose the glyphs, so every
// machine draws the same pictures. Throws std::runtime_error naming the file and its package
// when the file cannot be read.
void useFont(cairo_t* cr, const FontFile& font, double size);

}  // namespace tw::assetgen
