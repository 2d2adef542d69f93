// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on 8-bit surfaces: the faces of platform/FaceLookup.h at 96 DPI, glyphs unsmoothed in the
// nearest palette colour, as text drawn on a paletted surface looks.

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/Surface.h"

namespace tw::platform {

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

namespace color {
constexpr Rgb White{255, 255, 255}, Silver{192, 192, 192}, Grey{128, 128, 128}, Lime{0, 255, 0},
    Green{0, 128, 0}, Red{255, 0, 0}, Yellow{255, 255, 0}, Black{0, 0, 0};
}  // namespace color

enum class FontStyle { Regular, Bold, BoldItalic };

uint8_t NearestColor(const PaletteEntries& palette, Rgb color);

// Opens each face, size and style once, for the whole run.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  struct Impl;
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// At the end of the program, once every Fonts is gone: the font libraries release what they
// keep for the whole process (fontconfig's configuration and caches).
void ReleaseFontLibraries();

// Draws on one surface with one font at a time, transparent background.
class Canvas {
 public:
  Canvas(Surface& target, const PaletteEntries& palette, Fonts& fonts);
  void SetFont(std::string_view face, int points, FontStyle style, Rgb color);
  // Puts the text's top-left corner at (x, y); what falls outside the surface is cut off.
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8);
  int TextHeight(std::string_view utf8);

 private:
  Surface& target_;
  const PaletteEntries& palette_;
  Fonts& fonts_;
  void* font_ = nullptr;
  uint8_t color_ = 0;
};

}  // namespace tw::platform
