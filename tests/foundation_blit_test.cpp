// SPDX-License-Identifier: GPL-3.0-or-later
// Blits and fills: the refusal rule and the colour key.

#include <gtest/gtest.h>

#include "platform/video/Surface.h"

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

// What a keyed blit of `source` from `sheet` to (x, y) leaves on `target`, pixel by pixel.
std::vector<uint8_t> KeyedByHand(const Surface& target, int x, int y, const Surface& sheet,
                                 const Rect& source) {
  std::vector<uint8_t> expected = target.pixels;
  for (int row = source.top; row < source.bottom; ++row) {
    for (int col = source.left; col < source.right; ++col) {
      const uint8_t pixel = sheet.Row(row)[col];
      if (pixel != *sheet.colorKey) {
        expected[static_cast<size_t>(y + row - source.top) * target.width + x + col - source.left] =
            pixel;
      }
    }
  }
  return expected;
}

// Sprite frames are drawn from the runs of opaque pixels found on their first draw: margins,
// holes, lone pixels, dithering and rows with nothing to draw must come out as the keyed copy
// of every pixel would leave them, for a frame and for any part of it (a frame cut at the
// screen's edge), drawn again and again, in turn with other parts that start on the same row
// (the frames of one animation).
TEST(BltFast, OpaqueRunsDrawWhatTheKeyedCopyDraws) {
  struct Pattern {
    const char* what;
    bool (*transparent)(int x, int y);
  };
  const Pattern patterns[] = {
      {"a picture in transparent margins",
       [](int x, int y) { return (x - 40) * (x - 40) + 4 * (y - 20) * (y - 20) > 900; }},
      {"holes and lone pixels", [](int x, int y) { return (x * 7 + y * 13) % 11 < 4; }},
      {"dithering", [](int x, int y) { return (x + y) % 2 == 0; }},
      {"stripes of every width", [](int x, int) { return (x * (x + 1) / 2) % 5 == 0; }},
      {"nothing opaque", [](int, int) { return true; }},
      {"nothing transparent", [](int, int) { return false; }},
  };
  const Rect sources[] = {{0, 0, 80, 40}, {3, 5, 77, 31},  {0, 17, 80, 40},
                          {0, 0, 80, 1},  {39, 0, 40, 40}, {10, 2, 26, 38}};
  for (const Pattern& p : patterns) {
    Surface sheet(80, 40);
    for (int y = 0; y < sheet.height; ++y) {
      for (int x = 0; x < sheet.width; ++x) {
        sheet.Row(y)[x] = p.transparent(x, y) ? 0 : static_cast<uint8_t>(1 + (x * 3 + y) % 250);
      }
    }
    sheet.colorKey = 0;
    Surface target = Numbered(120, 60);
    for (int time = 0; time < 2; ++time) {
      for (const Rect& source : sources) {
        const int x = 7 + 13 * time, y = 3 + 5 * time;
        const std::vector<uint8_t> expected = KeyedByHand(target, x, y, sheet, source);
        ASSERT_TRUE(BltFast(target, x, y, sheet, source, kBltSrcColorKey));
        ASSERT_EQ(target.pixels, expected)
            << p.what << ", source " << source.left << "," << source.top << " to " << source.right
            << "," << source.bottom << ", draw " << time + 1;
      }
    }
  }
}

// The runs are found from the pixels as they were: whatever changes the pixels or the key
// afterwards must show in the next draw.
TEST(BltFast, OpaqueRunsFollowTheSheetsPixelsAndKey) {
  struct Change {
    const char* what;
    void (*apply)(Surface& sheet);
  };
  const Change changes[] = {
      {"restored (as on every reload)", [](Surface& sheet) { Restore(sheet); }},
      {"filled", [](Surface& sheet) { FillSurface(sheet, 5); }},
      {"partly filled",
       [](Surface& sheet) {
         FillSurface(sheet, 0, {0, 0, 8, 4});
       }},
      {"drawn on",
       [](Surface& sheet) {
         Surface patch(6, 3);
         FillSurface(patch, 9);
         BltFast(sheet, 2, 1, patch, patch.Bounds(), kBltWait);
       }},
      {"given another key", [](Surface& sheet) { sheet.colorKey = 3; }},
  };
  for (const Change& c : changes) {
    Surface sheet(16, 8);
    for (size_t i = 0; i < sheet.pixels.size(); ++i) {
      sheet.pixels[i] = static_cast<uint8_t>(i % 4 == 0 ? 0 : i % 7);
    }
    sheet.colorKey = 0;
    Surface target = Numbered(40, 20);
    ASSERT_TRUE(BltFast(target, 1, 1, sheet, sheet.Bounds(), kBltSrcColorKey));
    c.apply(sheet);
    const std::vector<uint8_t> expected = KeyedByHand(target, 1, 1, sheet, sheet.Bounds());
    ASSERT_TRUE(BltFast(target, 1, 1, sheet, sheet.Bounds(), kBltSrcColorKey));
    EXPECT_EQ(target.pixels, expected) << c.what;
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
