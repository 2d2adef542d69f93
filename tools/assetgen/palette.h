// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "colour.h"

namespace tw::assetgen {

using Palette = std::array<Rgb, 256>;

// Index 0 is the only pure black: it is both the fill colour and the sprite sheet's colour key.
inline constexpr std::uint8_t kKeyIndex = 0;

// The eight colours the game names for its texts, each present exactly.
inline constexpr std::array<Rgb, 8> kTextColours{{{0, 0, 0},
                                                  {255, 255, 255},
                                                  {192, 192, 192},
                                                  {128, 128, 128},
                                                  {0, 255, 0},
                                                  {0, 128, 0},
                                                  {255, 0, 0},
                                                  {255, 255, 0}}};

Palette makeGamePalette();

// Nearest palette entry, with a lazily filled cache: pictures reuse few distinct colours, so a
// full 16-million-entry table would be mostly wasted work.
class ColourMatcher {
 public:
  explicit ColourMatcher(const Palette& palette);

  // For pixels inside a keyed shape: never the key, whatever the colour.
  std::uint8_t opaque(int r, int g, int b);
  // For plain pictures, where black is simply black.
  std::uint8_t any(int r, int g, int b);

 private:
  Palette palette_;
  std::vector<std::int16_t> cache_;
};

}  // namespace tw::assetgen
