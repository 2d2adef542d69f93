// SPDX-License-Identifier: GPL-3.0-or-later
// How drawn colours become palette indices: the key colour only where nothing was drawn.
#include <gtest/gtest.h>

#include "canvas.h"
#include "palette.h"
#include "quantize.h"

namespace tw::assetgen {
namespace {

// Checks how colours find their palette index and how partly covered pixels are settled. In a
// keyed picture kKeyIndex means that nothing was drawn, while in a plain one it serves as black;
// so opaque() must avoid it and any() may return it. The last test paints one row of pixels and
// quantizes it both ways.
TEST(ColourMatcher, OpaquePixelsNeverTakeTheKey) {
  ColourMatcher matcher(makeGamePalette());
  const int darks[][3] = {{0, 0, 0}, {3, 3, 3}, {10, 0, 0}, {0, 0, 12}, {8, 8, 8}, {20, 20, 30}};
  for (const auto& c : darks) {
    EXPECT_NE(matcher.opaque(c[0], c[1], c[2]), kKeyIndex) << c[0] << "," << c[1] << "," << c[2];
  }
}

TEST(ColourMatcher, PlainPicturesKeepBlackAndFindExactColours) {
  const Palette palette = makeGamePalette();
  ColourMatcher matcher(palette);
  EXPECT_EQ(matcher.any(0, 0, 0), kKeyIndex);
  for (Rgb c : kTextColours) {
    // Compares the colour found, not its index, so an equal colour at another index would pass
    // too.
    EXPECT_EQ(palette[matcher.any(c.r, c.g, c.b)], c)
        << int{c.r} << "," << int{c.g} << "," << int{c.b};
  }
}

TEST(Quantize, HalfCoverageDecidesTransparencyOfKeyedPictures) {
  ColourMatcher matcher(makeGamePalette());
  Canvas canvas(4, 1);
  cairo_t* cr = canvas.cr();
  const double alphas[] = {0.0, 0.3, 0.7, 1.0};
  for (int x = 0; x < 4; ++x) {
    cairo_set_source_rgba(cr, 0.0, 0.0, 0.0, alphas[x]);  // black paint, the worst case
    // Each rectangle covers exactly one pixel, so the pixel's coverage is the alpha given, with no
    // antialiasing at its edges.
    cairo_rectangle(cr, x, 0, 1, 1);
    cairo_fill(cr);
  }
  const IndexedImage keyed = quantize(canvas, matcher, {Blit::Keyed, 0}, 0, 0);
  // 0.0 and 0.3 lie below half and become the key; 0.7 and 1.0 lie above it and must stay drawn,
  // although the paint is black.
  EXPECT_EQ(keyed.at(0, 0), kKeyIndex);
  EXPECT_EQ(keyed.at(1, 0), kKeyIndex);
  EXPECT_NE(keyed.at(2, 0), kKeyIndex);
  EXPECT_NE(keyed.at(3, 0), kKeyIndex);
  const IndexedImage plain = quantize(canvas, matcher, {Blit::Plain, 0}, 0, 0);
  EXPECT_EQ(plain.at(3, 0), kKeyIndex);
}

}  // namespace
}  // namespace tw::assetgen
