// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text on 8-bit surfaces: the faces of the game's own table (platform/FaceTable.h) at 96 DPI,
// glyphs unsmoothed in the nearest palette colour, as text drawn on a paletted surface looks.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/FaceTable.h"
#include "platform/video/Surface.h"

namespace tw::platform {

struct Rgb {
  uint8_t red, green, blue;
  bool operator==(const Rgb&) const = default;
};

namespace color {
constexpr Rgb White{255, 255, 255}, Silver{192, 192, 192}, Grey{128, 128, 128}, Lime{0, 255, 0},
    Green{0, 128, 0}, Red{255, 0, 0}, Yellow{255, 255, 0}, Black{0, 0, 0};
}  // namespace color

uint8_t NearestColor(const PaletteEntries& palette, Rgb color);

// A text as a canvas drew it, and the file that drew it.
struct DrawnText {
  std::string face;
  int points;
  FontStyle style;
  std::string text;
  int x, y, width;
  std::string file;
  // Where its glyphs set pixels, on the surface, right and bottom excluded: empty for blanks.
  Rect ink{};
};

// Opens each face, size and style once, for the whole run. A face is drawn by the file its row
// of `table` names, found in a fontconfig configuration that holds those files and nothing
// else; only where that file is missing (or the table lacks the face) does the machine's own
// match stand in, said once on stderr.
class Fonts {
 public:
  explicit Fonts(std::span<const FaceRow> table = kFaceTable);
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // From now on every text drawn is added to `log` (nullptr stops it): what the tests compare
  // between machines.
  void RecordDrawnTexts(std::vector<DrawnText>* log);

  struct Impl;
  struct Open;  // one face at one size and style, opened
  Impl& impl() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};

// At the end of the program, once every Fonts is gone: the font libraries release what they
// keep for the whole process (fontconfig's configuration and caches).
void ReleaseFontLibraries();

// What a text is drawn with: a face opened at one size and style, and the palette index of its
// colour. Valid as long as its Fonts.
struct Ink {
  Fonts::Open* font = nullptr;
  uint8_t color = 0;
};

// Draws on one surface with one font at a time, transparent background.
class Canvas {
 public:
  Canvas(Surface& target, const PaletteEntries& palette, Fonts& fonts);
  // A canvas that only opens fonts and measures texts: TextOut draws nothing.
  Canvas(const PaletteEntries& palette, Fonts& fonts);
  void SetFont(std::string_view face, int points, FontStyle style, Rgb color);
  Ink CurrentInk() const { return {font_, color_}; }
  void SetInk(Ink ink);
  // Puts the text's top-left corner at (x, y); what falls outside the surface is cut off.
  void TextOut(int x, int y, std::string_view utf8);
  int TextWidth(std::string_view utf8);
  int TextHeight(std::string_view utf8);

 private:
  Surface* target_;
  const PaletteEntries& palette_;
  Fonts& fonts_;
  Fonts::Open* font_ = nullptr;
  uint8_t color_ = 0;
};

}  // namespace tw::platform
