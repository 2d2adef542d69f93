// SPDX-License-Identifier: GPL-3.0-or-later
// The English sprite sheet: the same pictures in the same places as the French one, only the
// lettering of the buttons and titles differs, and it stays on its plaques.
#include <gtest/gtest.h>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

struct Lettered {
  const char* id;
  Box box;
  bool onPlaques;  // all its lettering is drawn on opaque plaques
};

// The sheet map's pictures that carry lettering.
constexpr Lettered kLettered[] = {
    {"D1 menu picture", sheet::kMenuPicture, true},
    {"D2 title (its subtitle is drawn on the water)", sheet::kTitle, false},
    {"D3 side picture", sheet::kSidePicture, true},
    {"D4 play hover", sheet::kPlayHover, true},
    {"D5 help hover", sheet::kHelpHover, true},
    {"D6 back hover", sheet::kBackHover, true},
    {"E5 shop exit", sheet::kShopExit, true},
    {"E6 reset", sheet::kResetButton, true},
    {"E7 previous page", sheet::kPreviousPage, true},
    {"E8 next page", sheet::kNextPage, true},
};

class EnglishSheet : public ::testing::Test {
 protected:
  const Bitmap french_ = readBitmap(kDataDir / "Images/Sprite.bmp");
  const Bitmap english_ = readBitmap(kDataDir / "Images/en/Sprite.bmp");
};

TEST_F(EnglishSheet, HasTheSameSizeAndColours) {
  EXPECT_EQ(english_.width, french_.width);
  EXPECT_EQ(english_.height, french_.height);
  EXPECT_EQ(english_.palette, french_.palette);
}

TEST_F(EnglishSheet, DiffersOnlyInTheLetteringOfEachLetteredPicture) {
  ASSERT_EQ(english_.pixels.size(), french_.pixels.size());
  int changedElsewhere = 0;
  int changedIn[std::size(kLettered)] = {};
  int spilled[std::size(kLettered)] = {};
  for (int y = 0; y < french_.height; ++y) {
    for (int x = 0; x < french_.width; ++x) {
      const uint8_t fr = french_.at(x, y), en = english_.at(x, y);
      bool lettered = false;
      for (size_t i = 0; i < std::size(kLettered); ++i) {
        if (!kLettered[i].box.Holds(x, y)) continue;
        lettered = true;
        changedIn[i] += fr != en;
        // A key-colour pixel that turns opaque (or back) is lettering off its plaque.
        spilled[i] += kLettered[i].onPlaques && (fr == 0) != (en == 0);
      }
      if (!lettered) changedElsewhere += fr != en;
    }
  }
  EXPECT_EQ(changedElsewhere, 0);
  for (size_t i = 0; i < std::size(kLettered); ++i) {
    EXPECT_GT(changedIn[i], 0) << kLettered[i].id << " keeps its French lettering";
    EXPECT_EQ(spilled[i], 0) << kLettered[i].id << ": lettering off its plaque";
  }
}

}  // namespace
}  // namespace tw::assetgen::test
