// SPDX-License-Identifier: GPL-3.0-or-later
// Blits and fills: the refusal rule and the colour key.

#include <gtest/gtest.h>

#include "platform/Surface.h"

namespace tw::platform {
namespace {

Surface Numbered(int w, int h) {
  Surface s(w, h);
  for (size_t i = 0; i < s.pixels.size(); ++i) s.pixels[i] = static_cast<uint8_t>(1 + i % 200);
  return s;
}

struct BltCase {
  const char* what;
  int x, y;
  Rect source;
  bool drawn;
};

class BltRefusal : public testing::TestWithParam<BltCase> {};

TEST_P(BltRefusal, DrawsWhollyOrNothing) {
  const BltCase& c = GetParam();
  Surface target(800, 600);
  const Surface sheet = Numbered(100, 50);
  EXPECT_EQ(BltFast(target, c.x, c.y, sheet, c.source, kBltWait), c.drawn) << c.what;
  const bool touched =
      std::any_of(target.pixels.begin(), target.pixels.end(), [](uint8_t p) { return p != 0; });
  EXPECT_EQ(touched, c.drawn) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BltRefusal,
    testing::Values(BltCase{"inside", 10, 10, {0, 0, 20, 10}, true},
                    BltCase{"touching the right and bottom edges", 780, 590, {0, 0, 20, 10}, true},
                    BltCase{"one pixel past the right edge", 781, 10, {0, 0, 20, 10}, false},
                    BltCase{"one pixel past the bottom", 10, 591, {0, 0, 20, 10}, false},
                    BltCase{"left of the screen", -1, 10, {0, 0, 20, 10}, false},
                    BltCase{"above the screen", 10, -1, {0, 0, 20, 10}, false},
                    BltCase{"source beyond the sheet", 0, 0, {90, 0, 101, 10}, false},
                    BltCase{"empty source", 0, 0, {5, 5, 5, 9}, false},
                    BltCase{"inverted source", 0, 0, {5, 9, 9, 5}, false}));

TEST(BltFast, ColourKeySkipsKeyedPixelsOnlyWhenAsked) {
  Surface sheet(2, 1);
  sheet.pixels = {7, 3};
  sheet.colorKey = 7;
  Surface target(4, 1);
  FillSurface(target, 9);
  ASSERT_TRUE(BltFast(target, 0, 0, sheet, {0, 0, 2, 1}, kBltSrcColorKey | kBltWait));
  EXPECT_EQ(target.pixels, (std::vector<uint8_t>{9, 3, 9, 9}));
  ASSERT_TRUE(BltFast(target, 2, 0, sheet, {0, 0, 2, 1}, kBltWait));
  EXPECT_EQ(target.pixels, (std::vector<uint8_t>{9, 3, 7, 3}));
}

// Rows are drawn a block of pixels at a time with an overlapping last block: every width, from
// one pixel to several blocks and a remainder, at every start inside a block, must leave the
// destination exactly as a pixel-by-pixel copy would, row under row, and touch nothing else.
TEST(BltFast, KeyedRowsOfEveryWidthMatchAPixelByPixelCopy) {
  Surface sheet(160, 3);
  for (size_t i = 0; i < sheet.pixels.size(); ++i) {
    sheet.pixels[i] = i % 3 == 0 ? 0 : static_cast<uint8_t>(1 + i % 250);
  }
  sheet.colorKey = 0;
  for (int width = 1; width <= 130; ++width) {
    for (int start = 0; start < 17; ++start) {
      Surface target(200, 5);
      FillSurface(target, 251);
      ASSERT_TRUE(BltFast(target, 5, 1, sheet, {start, 0, start + width, 3}, kBltSrcColorKey));
      std::vector<uint8_t> expected(target.pixels.size(), 251);
      for (int row = 0; row < 3; ++row) {
        for (int i = 0; i < width; ++i) {
          const uint8_t pixel = sheet.Row(row)[start + i];
          if (pixel != 0) expected[(1 + row) * 200 + 5 + i] = pixel;
        }
      }
      ASSERT_EQ(target.pixels, expected) << "width " << width << ", from " << start;
    }
  }
}

TEST(BltFast, LostSurfacesRefuseUntilRestored) {
  Surface target(10, 10);
  Surface sheet = Numbered(10, 10);
  sheet.lost = true;
  EXPECT_FALSE(BltFast(target, 0, 0, sheet, {0, 0, 2, 2}, 0));
  Restore(sheet);
  EXPECT_TRUE(BltFast(target, 0, 0, sheet, {0, 0, 2, 2}, 0));
  EXPECT_EQ(target.pixels[0], 0) << "a restored surface has lost its contents";
}

TEST(FillSurface, AreaMustLieInside) {
  Surface s(10, 10);
  EXPECT_TRUE(FillSurface(s, 5, {2, 2, 4, 4}));
  EXPECT_EQ(s.Row(2)[2], 5);
  EXPECT_EQ(s.Row(4)[4], 0) << "right and bottom are exclusive";
  EXPECT_FALSE(FillSurface(s, 5, {8, 8, 11, 9}));
}

}  // namespace
}  // namespace tw::platform
