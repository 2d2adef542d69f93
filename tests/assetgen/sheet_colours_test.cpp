// SPDX-License-Identifier: GPL-3.0-or-later
// Colours that the game's own texts and gauges rely on.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

class SheetColours : public ::testing::Test {
 protected:
  std::array<double, 3> meanColour(const Box& b) const {
    std::array<double, 3> sum{};
    int n = 0;
    for (int y = b.t; y < b.b; ++y) {
      for (int x = b.l; x < b.r; ++x) {
        const auto& c = sheet_.palette[sheet_.at(x, y)];
        for (int k = 0; k < 3; ++k) sum[k] += c[k];
        ++n;
      }
    }
    for (double& v : sum) v /= n;
    return sum;
  }

  const Bitmap sheet_ = readBitmap(kDataDir / "Images/Sprite.bmp");
};

// The stock counts are written in red over the panel's cells, at different places in play and in
// the shop: the cells must be dark and hold no red of their own.
TEST_F(SheetColours, WeaponCellsAreDarkAndFreeOfRed) {
  const Box countSpots[] = {{563, 213, 575, 226}, {615, 211, 627, 224}, {666, 211, 678, 224},
                            {588, 243, 600, 256}, {630, 243, 642, 256}, {581, 216, 593, 229},
                            {630, 216, 642, 229}, {678, 216, 690, 229}, {583, 244, 595, 257},
                            {626, 244, 638, 257}};
  int reddish = 0;
  const Box panel = sheet::kWeaponsPanel;
  for (int y = panel.t; y < panel.b; ++y) {
    for (int x = panel.l; x < panel.r; ++x) {
      const auto& c = sheet_.palette[sheet_.at(x, y)];
      reddish += c[0] > 150 && c[1] < 110 && c[2] < 110;
    }
  }
  EXPECT_EQ(reddish, 0);
  for (const Box& spot : countSpots) {
    const auto c = meanColour(spot);
    EXPECT_LT(0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2], 110)
        << "count spot at " << spot.l << "," << spot.t;
  }
}

TEST_F(SheetColours, EachGaugeHasItsOwnColour) {
  const std::pair<const char*, Box> gauges[] = {{"health", sheet::kHealthPiece},
                                                {"air", sheet::kAirPiece},
                                                {"fuel", sheet::kFuelPiece},
                                                {"boss", sheet::kBossLifePiece}};
  for (std::size_t i = 0; i < std::size(gauges); ++i) {
    for (std::size_t j = i + 1; j < std::size(gauges); ++j) {
      const auto a = meanColour(gauges[i].second), b = meanColour(gauges[j].second);
      const double distance = std::hypot(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
      EXPECT_GT(distance, 80) << gauges[i].first << " and " << gauges[j].first;
    }
  }
}

// The player's name is written in silver over the title's top-right corner.
TEST_F(SheetColours, TitleLeavesRoomForThePlayersName) {
  int drawn = 0;
  for (int y = 431; y < 451; ++y) {
    for (int x = 1069; x < 1282; ++x) drawn += sheet_.at(x, y) != 0;
  }
  constexpr int kCorner = 20 * 213;
  EXPECT_LE(drawn, kCorner / 20) << "more than 5% of the name's corner is drawn";
}

}  // namespace
}  // namespace tw::assetgen::test
