// SPDX-License-Identifier: GPL-3.0-or-later
// The three pictures share one palette built for the game's colour rules, and load with SDL.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

using Colour = std::array<std::uint8_t, 3>;

// File names relative to Images, each joined to that folder before reading. Every picture named
// here is held to the 256 colours of palette.bmp, index by index, so the same colours in another
// order fail.
const char* const kPictures[] = {"palette.bmp", "Sprite.bmp", "fond3.bmp"};

TEST(Pictures, ShareOnePalette) {
  const Bitmap reference = readBitmap(kDataDir / "Images/palette.bmp");
  for (const char* name : kPictures) {
    EXPECT_EQ(readBitmap(kDataDir / "Images" / name).palette, reference.palette) << name;
  }
}

TEST(Pictures, PaletteHoldsBlackOnlyAtIndexZero) {
  const Bitmap bmp = readBitmap(kDataDir / "Images/palette.bmp");
  EXPECT_EQ(bmp.palette[0], (Colour{0, 0, 0}));
  // The sheet tests take index 0 as the key colour and any other index as drawn. A second black,
  // say at index 7, would look like the key colour yet count as drawn.
  for (int i = 1; i < 256; ++i) EXPECT_NE(bmp.palette[i], (Colour{0, 0, 0})) << "index " << i;
}

TEST(Pictures, PaletteHoldsTheTextColoursExactly) {
  const Colour textColours[] = {{255, 255, 255}, {192, 192, 192}, {128, 128, 128}, {0, 255, 0},
                                {0, 128, 0},     {255, 0, 0},     {255, 255, 0},   {0, 0, 0}};
  const Bitmap bmp = readBitmap(kDataDir / "Images/palette.bmp");
  for (const Colour& c : textColours) {
    // The match is exact, with no nearest-colour tolerance: {192, 192, 191} does not stand in for
    // silver. The int{} conversions make a failure print numbers, since a uint8_t would be
    // streamed as a character.
    EXPECT_NE(std::find(bmp.palette.begin(), bmp.palette.end(), c), bmp.palette.end())
        << int{c[0]} << "," << int{c[1]} << "," << int{c[2]};
  }
}

TEST(Pictures, LoadWithSdlAsEightBitPictures) {
  struct Expected {
    const char* name;
    int width, height;
  };
  const Expected pictures[] = {{"Sprite.bmp", 1282, 1030}, {"fond3.bmp", 2400, 600}};
  for (const Expected& e : pictures) {
    const std::string path = (kDataDir / "Images" / e.name).string();
    SDL_Surface* surface = SDL_LoadBMP(path.c_str());
    // ASSERT leaves the test at once, so the null surface is not dereferenced below.
    ASSERT_NE(surface, nullptr) << e.name << ": " << SDL_GetError();
    EXPECT_EQ(surface->w, e.width) << e.name;
    EXPECT_EQ(surface->h, e.height) << e.name;
    EXPECT_EQ(surface->format->BitsPerPixel, 8) << e.name;
    ASSERT_NE(surface->format->palette, nullptr) << e.name;
    EXPECT_EQ(surface->format->palette->ncolors, 256) << e.name;
    SDL_FreeSurface(surface);
  }
}

}  // namespace
}  // namespace tw::assetgen::test
