// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the sprite sheet against the rectangles the game reads from it: every picture present
// with its frames, cut out on the key colour, and the sheet black wherever two pictures' crops
// would otherwise show slivers of each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

struct Box {
  int l, t, r, b;  // right and bottom exclusive
};

struct Region {
  const char* id;
  Box box;
  int frames;
  double minOpaque;  // share of each frame's pixels that must be drawn
  bool cutOut;       // a sprite on the key colour: its outer ring mostly transparent
};

// The rectangles of every picture, straight from the sheet map.
const std::vector<Region> kRegions = {
    {"A1 submarine model 0", {823, 0, 1005, 41}, 2, 0.25, true},
    {"A2 submarine model 1", {823, 41, 1005, 82}, 2, 0.25, true},
    {"A3 submarine model 2", {823, 82, 1005, 123}, 2, 0.25, true},
    {"A4 player shot", {0, 187, 20, 194}, 1, 0.4, false},
    {"A5 enemy shot", {0, 118, 6, 124}, 1, 0.5, false},
    {"A6 laser segment", {0, 132, 12, 135}, 1, 1.0, false},
    {"A7 enemy A", {0, 60, 276, 102}, 3, 0.25, true},
    {"A8 enemy B", {314, 63, 440, 102}, 2, 0.3, true},
    {"A9 enemy C", {182, 0, 344, 51}, 2, 0.25, true},
    {"A10 boss", {500, 6, 774, 146}, 1, 0.35, true},
    {"A11 explosion", {68, 130, 356, 168}, 6, 0.01, true},
    {"A12 air bonus", {257, 188, 306, 232}, 1, 0.3, true},
    {"A13 money bonus", {267, 297, 383, 326}, 4, 0.05, true},
    {"B1 weapons panel", {560, 204, 693, 260}, 1, 0.9, false},
    {"B2 small submarine 0", {0, 167, 31, 180}, 1, 0.3, true},
    {"B3 small submarine 1", {31, 167, 62, 180}, 1, 0.3, true},
    {"B4 small submarine 2", {62, 167, 93, 180}, 1, 0.3, true},
    {"B5 health piece", {0, 140, 10, 145}, 1, 1.0, false},
    {"B6 air piece", {0, 147, 10, 152}, 1, 1.0, false},
    {"B7 fuel piece", {58, 108, 68, 113}, 1, 1.0, false},
    {"B8 boss life piece", {20, 108, 27, 113}, 1, 1.0, false},
    {"B9 life icon 0", {1, 168, 30, 181}, 1, 0.3, false},
    {"B10 life icon 1", {34, 168, 63, 181}, 1, 0.3, false},
    {"B11 life icon 2", {67, 168, 96, 181}, 1, 0.3, false},
    {"C1 health icon", {0, 136, 13, 144}, 1, 0.8, false},
    {"C2 air icon", {0, 147, 7, 154}, 1, 0.8, false},
    {"C3 fuel icon", {58, 108, 71, 116}, 1, 0.8, false},
    {"D1 menu picture", {0, 431, 800, 1030}, 1, 0.99, false},
    {"D2 title", {803, 431, 1282, 675}, 1, 0.15, true},
    {"D3 side picture", {803, 681, 954, 883}, 1, 0.15, true},
    {"D4 play hover", {0, 201, 74, 263}, 1, 0.5, false},
    {"D5 help hover", {0, 269, 75, 340}, 1, 0.5, false},
    {"D6 back hover", {98, 215, 175, 366}, 1, 0.4, false},
    {"E1 radio off", {417, 0, 430, 13}, 1, 0.5, false},
    {"E2 radio on", {456, 0, 469, 13}, 1, 0.5, false},
    {"E3 check box off", {417, 0, 434, 17}, 1, 0.3, false},
    {"E4 check box on", {456, 0, 473, 17}, 1, 0.3, false},
    {"E5 shop exit", {362, 131, 490, 176}, 1, 0.6, false},
    {"E6 reset", {265, 244, 391, 286}, 1, 0.45, false},
    {"E7 previous page", {500, 282, 588, 329}, 1, 0.5, false},
    {"E8 next page", {588, 282, 677, 329}, 1, 0.5, false},
};

// Game-over crops: read by the game, but made of the pictures above plus margins.
const std::vector<Box> kCrops = {{181, 0, 261, 51}, {183, 60, 283, 95}, {313, 60, 377, 106},
                                 {823, 0, 916, 38}, {823, 38, 916, 75}, {823, 78, 916, 121}};

// Pixels that must stay the key colour so that overlapping crops come out clean.
const std::vector<std::pair<const char*, Box>> kKeepBlack = {
    {"row above the small submarines", {0, 167, 93, 168}},
    {"row below the life icons", {1, 180, 96, 181}},
    {"column 0 beside icon 0", {0, 167, 1, 181}},
    {"gap between icons 0 and 1", {30, 167, 34, 181}},
    {"gap between icons 1 and 2", {62, 167, 67, 181}},
    {"right of icon 2", {93, 167, 96, 181}},
    {"bottom row of the explosion", {68, 167, 356, 168}},
    {"check box off beyond the radio crop (right)", {430, 0, 434, 17}},
    {"check box off beyond the radio crop (below)", {417, 13, 434, 17}},
    {"check box on beyond the radio crop (right)", {469, 0, 473, 17}},
    {"check box on beyond the radio crop (below)", {456, 13, 473, 17}},
    {"invincible frames' first columns", {914, 0, 916, 123}},
    {"model 0 rows under its game-over crop", {823, 38, 914, 41}},
    {"model 1 rows under its game-over crop", {823, 75, 914, 82}},
    {"model 2 rows under its game-over crop", {823, 121, 914, 123}},
    {"enemy C frame 0 last two columns", {261, 0, 263, 51}},
    {"column left of enemy C", {181, 0, 182, 51}},
    {"enemy A frame 1 last column", {183, 60, 184, 95}},
    {"enemy A rows under its game-over crop", {0, 95, 276, 102}},
    {"right of enemy A", {276, 60, 283, 95}},
    {"column left of enemy B", {313, 60, 314, 106}},
    {"rows above enemy B", {314, 60, 377, 63}},
    {"rows below enemy B", {314, 102, 377, 106}},
    {"panel window of the small submarine", {655, 241, 686, 254}},
    {"back hover over the help button", {160, 215, 175, 366}},
    {"help hover left of the help zone", {0, 269, 1, 340}},
    {"previous-page button outside its zone (left)", {500, 282, 503, 329}},
    {"previous-page button outside its zone (right)", {582, 282, 588, 329}},
    {"previous-page button top row", {500, 282, 588, 283}},
    {"next-page button in the previous zone", {588, 282, 598, 329}},
    {"next-page button top row", {588, 282, 677, 283}},
    {"reset button under the end of the save screen's title", {265, 244, 305, 261}},
};

class SpriteSheet : public ::testing::Test {
 protected:
  int opaqueIn(const Box& b) const {
    int n = 0;
    for (int y = b.t; y < b.b; ++y) {
      for (int x = b.l; x < b.r; ++x) n += sheet_.at(x, y) != 0;
    }
    return n;
  }

  static Box frame(const Region& r, int f) {
    const int w = (r.box.r - r.box.l) / r.frames;
    return {r.box.l + f * w, r.box.t, r.box.l + (f + 1) * w, r.box.b};
  }

  const Bitmap sheet_ = readBitmap(kDataDir / "Images/Sprite.bmp");
};

int area(const Box& b) {
  return (b.r - b.l) * (b.b - b.t);
}

TEST_F(SpriteSheet, HasTheSizeTheGameReads) {
  EXPECT_EQ(sheet_.width, 1282);
  EXPECT_EQ(sheet_.height, 1030);
}

TEST_F(SpriteSheet, EveryFrameOfEveryRegionIsDrawn) {
  for (const Region& r : kRegions) {
    for (int f = 0; f < r.frames; ++f) {
      const Box b = frame(r, f);
      EXPECT_GE(opaqueIn(b), r.minOpaque * area(b)) << r.id << " frame " << f;
    }
  }
}

TEST_F(SpriteSheet, SpritesAreCutOutOnTheKeyColour) {
  for (const Region& r : kRegions) {
    if (!r.cutOut) continue;
    for (int f = 0; f < r.frames; ++f) {
      const Box b = frame(r, f);
      const int ring = area(b) - area({b.l + 1, b.t + 1, b.r - 1, b.b - 1});
      const int inner = opaqueIn({b.l + 1, b.t + 1, b.r - 1, b.b - 1});
      EXPECT_LE(opaqueIn(b) - inner, ring / 2) << r.id << " frame " << f << " fills its edges";
    }
  }
}

TEST_F(SpriteSheet, AnimationFramesDiffer) {
  for (const Region& r : kRegions) {
    for (int f = 1; f < r.frames; ++f) {
      const Box a = frame(r, f - 1), b = frame(r, f);
      int differing = 0;
      for (int y = 0; y < a.b - a.t; ++y) {
        for (int x = 0; x < a.r - a.l; ++x) {
          differing += sheet_.at(a.l + x, a.t + y) != sheet_.at(b.l + x, b.t + y);
        }
      }
      EXPECT_GE(differing, 20) << r.id << " frames " << f - 1 << " and " << f;
    }
  }
}

TEST_F(SpriteSheet, OverlapMarginsStayBlack) {
  for (const auto& [why, box] : kKeepBlack) EXPECT_EQ(opaqueIn(box), 0) << why;
}

TEST_F(SpriteSheet, NothingIsDrawnOutsideTheRegions) {
  int stray = 0;
  for (int y = 0; y < sheet_.height; ++y) {
    for (int x = 0; x < sheet_.width; ++x) {
      if (sheet_.at(x, y) == 0) continue;
      auto inside = [x, y](const Box& b) { return x >= b.l && x < b.r && y >= b.t && y < b.b; };
      bool claimed = false;
      for (const Region& r : kRegions) claimed = claimed || inside(r.box);
      for (const Box& c : kCrops) claimed = claimed || inside(c);
      stray += !claimed;
    }
  }
  EXPECT_EQ(stray, 0);
}

// A hover picture must hide the whole normal button under the mouse, also when the options
// screen draws it one row lower.
TEST_F(SpriteSheet, HoverPicturesCoverTheirClickZones) {
  struct Hover {
    const char* id;
    Box sheet;
    int atX, atY;
    Box zone;  // inclusive-exclusive screen pixels the button must cover
  };
  const Hover hovers[] = {
      {"play", {0, 201, 74, 263}, 406, 290, {408, 299, 480, 344}},
      {"play on options", {0, 201, 74, 263}, 406, 291, {408, 299, 480, 344}},
      {"help", {0, 269, 75, 340}, 707, 293, {711, 300, 782, 351}},
      {"help on options", {0, 269, 75, 340}, 707, 294, {711, 300, 782, 351}},
      {"back", {98, 215, 175, 366}, 645, 320, {660, 332, 707, 460}},
  };
  for (const Hover& h : hovers) {
    int covered = 0, total = 0;
    for (int y = h.zone.t; y < h.zone.b; ++y) {
      for (int x = h.zone.l; x < h.zone.r; ++x) {
        const int sx = h.sheet.l + x - h.atX, sy = h.sheet.t + y - h.atY;
        if (sx >= h.sheet.r || sy >= h.sheet.b) continue;
        ++total;
        covered += sheet_.at(sx, sy) != 0;
      }
    }
    EXPECT_GE(covered, 0.9 * total) << h.id;
  }
}

}  // namespace
}  // namespace tw::assetgen::test
