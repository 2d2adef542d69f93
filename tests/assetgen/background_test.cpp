// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen scrolls through this picture 800 columns at a time and wraps at 1600.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

// Checks the scrolling picture's size, its repeated part, its seam and its brightness at several
// depths. Each test gets its own fixture, which decodes the file anew. Apart from the size and the
// repeat, which are compared exactly, the tests work on brightness, averaged over bands of rows or
// compared between columns.
class Background : public ::testing::Test {
 protected:
  double luminance(int x, int y) const {
    const auto& c = bg_.palette[bg_.at(x, y)];
    // The usual luma weights for red, green and blue add up to 1, so the result stays between 0
    // and 255.
    return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2];
  }

  double bandLuminance(int top, int bottom) const {
    double sum = 0;
    for (int y = top; y < bottom; ++y) {
      // The last 800 columns are left out: they repeat the first ones and would count them twice.
      for (int x = 0; x < 1600; ++x) sum += luminance(x, y);
    }
    return sum / ((bottom - top) * 1600.0);
  }

  // Mean colour change between two columns.
  double columnDistance(int a, int b) const {
    double sum = 0;
    // The absolute value is taken row by row, so that a lighter row and a darker one do not cancel
    // out.
    for (int y = 0; y < bg_.height; ++y) sum += std::abs(luminance(a, y) - luminance(b, y));
    return sum / bg_.height;
  }

  const Bitmap bg_ = readBitmap(kDataDir / "Images/fond3.bmp");
};

TEST_F(Background, HasTheSizeTheGameReads) {
  EXPECT_EQ(bg_.width, 2400);
  EXPECT_EQ(bg_.height, 600);
}

TEST_F(Background, LastThirdRepeatsTheFirst) {
  int mismatches = 0;
  for (int y = 0; y < 600; ++y) {
    // A view starting at column 1599 reaches column 2398, so it needs these copies. Palette
    // indices are compared, not just colours.
    for (int x = 0; x < 800; ++x) mismatches += bg_.at(x, y) != bg_.at(x + 1600, y);
  }
  EXPECT_EQ(mismatches, 0);
}

TEST_F(Background, LoopJoinsWithoutASeam) {
  double typical = 0;
  for (int x = 0; x + 1 < 1600; ++x) typical += columnDistance(x, x + 1);
  // 1600 columns have 1599 neighbouring pairs.
  typical /= 1599;
  // The limit follows the picture's own detail: if neighbours differ by 2 on average, the join may
  // differ by up to 5.
  EXPECT_LE(columnDistance(1599, 0), 2.5 * typical);
}

TEST_F(Background, StatusBandIsDarkAndMiddleIsNot) {
  const double band = bandLuminance(0, 66);
  const double middle = bandLuminance(245, 355);
  EXPECT_LT(band, 40) << "white status texts need a dark band";
  EXPECT_GT(middle, 50) << "the black victory text needs a lighter middle";
}

TEST_F(Background, SeaDarkensWithDepth) {
  // Three bands of 60 rows, each of which must be brighter than the next one down.
  EXPECT_GT(bandLuminance(100, 160), bandLuminance(300, 360));
  EXPECT_GT(bandLuminance(300, 360), bandLuminance(440, 500));
}

}  // namespace
}  // namespace tw::assetgen::test
