// SPDX-License-Identifier: GPL-3.0-or-later
// Checks the sprite sheet against the rectangles the game reads from it: every picture present
// with its frames, cut out on the key colour, and the sheet black wherever two pictures' crops
// would otherwise show slivers of each other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_files.h"
#include "screens/MenuButtons.h"

namespace tw::assetgen::test {
namespace {

// Measures the sprite sheet's pixels against a table of rectangles, taking palette index 0 as the
// transparent key colour and any other index as drawn. The kRegions rows drive the per-frame
// checks of how much is drawn, how free the edges are and whether neighbouring frames differ; with
// kCrops they also mark where drawing is allowed at all. kKeepBlack then demands empty strips,
// whoever claims them. The hover test works the other way round, from screen pixels of a click
// zone back to the sheet. Boxes are half-open: r and b lie just outside.
struct Region {
  const char* id;
  Box box;
  // Equal-width frames side by side across box, 1 for a still picture. It is a divisor in frame(),
  // so it must not be 0.
  int frames;
  double minOpaque;  // share of each frame's pixels that must be drawn
  bool cutOut;       // a sprite on the key colour: its outer ring mostly transparent
};

// Every picture of the sheet map.
const std::vector<Region> kRegions = {
    {"A1 submarine model 0", sheet::Submarine(0).rect, 2, 0.25, true},
    {"A2 submarine model 1", sheet::Submarine(1).rect, 2, 0.25, true},
    {"A3 submarine model 2", sheet::Submarine(2).rect, 2, 0.25, true},
    {"A4 player shot", sheet::kPlayerShot, 1, 0.4, false},
    {"A5 enemy shot", sheet::kEnemyShot, 1, 0.5, false},
    {"A6 laser segment", sheet::kLaserSegment, 1, 1.0, false},
    {"A7 enemy A", sheet::kEnemyA.rect, sheet::kEnemyA.frames, 0.25, true},
    {"A8 enemy B", sheet::kEnemyB.rect, sheet::kEnemyB.frames, 0.3, true},
    {"A9 enemy C", sheet::kEnemyC.rect, sheet::kEnemyC.frames, 0.25, true},
    {"A10 boss", sheet::kBoss, 1, 0.35, true},
    {"A11 explosion", sheet::kExplosion.rect, sheet::kExplosion.frames, 0.01, true},
    {"A12 air bonus", sheet::kAirBonus, 1, 0.3, true},
    {"A13 money bonus", sheet::kMoneyBonus.rect, sheet::kMoneyBonus.frames, 0.05, true},
    {"B1 weapons panel", sheet::kWeaponsPanel, 1, 0.9, false},
    {"B2 small submarine 0", sheet::SmallSubmarine(0), 1, 0.3, true},
    {"B3 small submarine 1", sheet::SmallSubmarine(1), 1, 0.3, true},
    {"B4 small submarine 2", sheet::SmallSubmarine(2), 1, 0.3, true},
    {"B5 health piece", sheet::kHealthPiece, 1, 1.0, false},
    {"B6 air piece", sheet::kAirPiece, 1, 1.0, false},
    {"B7 fuel piece", sheet::kFuelPiece, 1, 1.0, false},
    {"B8 boss life piece", sheet::kBossLifePiece, 1, 1.0, false},
    {"B9 life icon 0", sheet::LifeIcon(0), 1, 0.3, false},
    {"B10 life icon 1", sheet::LifeIcon(1), 1, 0.3, false},
    {"B11 life icon 2", sheet::LifeIcon(2), 1, 0.3, false},
    {"C1 health icon", sheet::kHealthIcon, 1, 0.8, false},
    {"C2 air icon", sheet::kAirIcon, 1, 0.8, false},
    {"C3 fuel icon", sheet::kFuelIcon, 1, 0.8, false},
    {"D1 menu picture", sheet::kMenuPicture, 1, 0.99, false},
    {"D2 title", sheet::kTitle, 1, 0.15, true},
    {"D3 side picture", sheet::kSidePicture, 1, 0.15, true},
    {"D4 play hover", sheet::kPlayHover, 1, 0.5, false},
    {"D5 help hover", sheet::kHelpHover, 1, 0.5, false},
    {"D6 back hover", sheet::kBackHover, 1, 0.4, false},
    {"E1 radio off", sheet::kRadioOff, 1, 0.5, false},
    {"E2 radio on", sheet::kRadioOn, 1, 0.5, false},
    {"E3 check box off", sheet::kBoxEmpty, 1, 0.3, false},
    {"E4 check box on", sheet::kBoxTicked, 1, 0.3, false},
    {"E5 shop exit", sheet::kShopExit, 1, 0.6, false},
    {"E6 reset", sheet::kResetButton, 1, 0.45, false},
    {"E7 previous page", sheet::kPreviousPage, 1, 0.5, false},
    {"E8 next page", sheet::kNextPage, 1, 0.5, false},
};

// Game-over crops: read by the game, but made of the pictures above plus margins.
const std::vector<Box> kCrops = {sheet::kGameOverEnemyC,        sheet::kGameOverEnemyA,
                                 sheet::kGameOverEnemyB,        sheet::kGameOverSubmarines[0],
                                 sheet::kGameOverSubmarines[1], sheet::kGameOverSubmarines[2]};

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

// GoogleTest builds a new fixture for each TEST_F, so every test reads the sheet afresh and none
// depends on the order they run in.
class SpriteSheet : public ::testing::Test {
 protected:
  // Counts the pixels in b whose index is not 0. An empty box gives 0; the box is not clipped to
  // the sheet here, so callers must pass one that lies inside it.
  int opaqueIn(const Box& b) const {
    int n = 0;
    for (int y = b.t; y < b.b; ++y) {
      for (int x = b.l; x < b.r; ++x) n += sheet_.at(x, y) != 0;
    }
    return n;
  }

  // The integer division drops any remainder: a box 100 wide with 3 frames gives w = 33, frame 2
  // spans columns 66 to 98, and column 99 belongs to no frame. Box widths should therefore be
  // multiples of their frame count.
  static Box frame(const Region& r, int f) {
    const int w = (r.box.r - r.box.l) / r.frames;
    return {r.box.l + f * w, r.box.t, r.box.l + (f + 1) * w, r.box.b};
  }

  const Bitmap sheet_ = readBitmap(kDataDir / "Images/Sprite.bmp");
};

// Relies on the exclusive edges, so no +1 is needed: {0, 167, 93, 168} is one row of 93 pixels.
int area(const Box& b) {
  return (b.r - b.l) * (b.b - b.t);
}

// pictures_test.cpp expects the same file to be 1282 x 1030 in plain numbers, so both tests pass
// only while the two constants hold those values.
TEST_F(SpriteSheet, HasTheSizeTheGameReads) {
  EXPECT_EQ(sheet_.width, sheet::kWidth);
  EXPECT_EQ(sheet_.height, sheet::kHeight);
}

TEST_F(SpriteSheet, EveryFrameOfEveryRegionIsDrawn) {
  for (const Region& r : kRegions) {
    for (int f = 0; f < r.frames; ++f) {
      const Box b = frame(r, f);
      // Judged frame by frame, so a full frame cannot make up for an empty one. A 20 x 10 frame
      // with minOpaque 0.25 needs 50 drawn pixels; with 1.0 a single key-colour pixel fails it.
      EXPECT_GE(opaqueIn(b), r.minOpaque * area(b)) << r.id << " frame " << f;
    }
  }
}

TEST_F(SpriteSheet, SpritesAreCutOutOnTheKeyColour) {
  for (const Region& r : kRegions) {
    if (!r.cutOut) continue;
    for (int f = 0; f < r.frames; ++f) {
      const Box b = frame(r, f);
      // The ring is the frame's one-pixel border, found by taking away the box shrunk by one on
      // each side. A 10 x 8 frame has 80 - 48 = 32 ring pixels, of which at most 16 may be drawn.
      const int ring = area(b) - area({b.l + 1, b.t + 1, b.r - 1, b.b - 1});
      const int inner = opaqueIn({b.l + 1, b.t + 1, b.r - 1, b.b - 1});
      EXPECT_LE(opaqueIn(b) - inner, ring / 2) << r.id << " frame " << f << " fills its edges";
    }
  }
}

TEST_F(SpriteSheet, AnimationFramesDiffer) {
  for (const Region& r : kRegions) {
    // Starting at 1 pairs each frame with the one before it, and gives still pictures no pass at
    // all. The last frame is not compared with the first.
    for (int f = 1; f < r.frames; ++f) {
      const Box a = frame(r, f - 1), b = frame(r, f);
      int differing = 0;
      for (int y = 0; y < a.b - a.t; ++y) {
        for (int x = 0; x < a.r - a.l; ++x) {
          // Compares palette indices at the same offset within both frames, so a picture merely
          // shifted inside its frame also counts as different.
          differing += sheet_.at(a.l + x, a.t + y) != sheet_.at(b.l + x, b.t + y);
        }
      }
      EXPECT_GE(differing, 20) << r.id << " frames " << f - 1 << " and " << f;
    }
  }
}

TEST_F(SpriteSheet, OverlapMarginsStayBlack) {
  // The stray-pixel test accepts anything inside a region or crop, so it cannot guard a strip that
  // falls within one. Here a single drawn pixel fails, whatever else covers it.
  for (const auto& [why, box] : kKeepBlack) EXPECT_EQ(opaqueIn(box), 0) << why;
}

TEST_F(SpriteSheet, NothingIsDrawnOutsideTheRegions) {
  int stray = 0;
  for (int y = 0; y < sheet_.height; ++y) {
    for (int x = 0; x < sheet_.width; ++x) {
      if (sheet_.at(x, y) == 0) continue;
      auto inside = [x, y](const Box& b) { return x >= b.l && x < b.r && y >= b.t && y < b.b; };
      bool claimed = false;
      // The whole box counts, all frames together, and overlapping boxes do no harm: one claim is
      // enough. A picture added to the sheet needs a row in kRegions, or its pixels are counted as
      // stray.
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
    Box picture;
    int atX, atY;
    Box zone;  // inclusive-exclusive screen pixels the button must cover
  };
  // Zone limits are inclusive while Box edges are exclusive, hence the +1: a zone from 10 to 19
  // becomes l = 10, r = 20, still ten pixels wide.
  auto covered = [](const shell::Zone& z) { return Box{z.xMin, z.yMin, z.xMax + 1, z.yMax + 1}; };
  using screens::kBackHighlight, screens::kHelpHighlight, screens::kPlayHighlight;
  const Box play = covered(screens::kPlayZone), help = covered(screens::kHelpZone);
  // Back's art stops where the help hover's begins: the two pictures overlap on the screen.
  Box back = covered(screens::kBackZone);
  // Without this cut, the columns that the help hover takes over would be demanded of Back's
  // picture as well.
  back.r = kHelpHighlight.x;
  const Hover hovers[] = {
      {"play", kPlayHighlight.source, kPlayHighlight.x, kPlayHighlight.y, play},
      {"play on options", kPlayHighlight.source, kPlayHighlight.x, kPlayHighlight.y + 1, play},
      {"help", kHelpHighlight.source, kHelpHighlight.x, kHelpHighlight.y, help},
      {"help on options", kHelpHighlight.source, kHelpHighlight.x, kHelpHighlight.y + 1, help},
      {"back", kBackHighlight.source, kBackHighlight.x, kBackHighlight.y, back},
  };
  for (const Hover& h : hovers) {
    // From here on covered is the pixel count and hides the lambda of the same name.
    int covered = 0, total = 0;
    for (int y = h.zone.t; y < h.zone.b; ++y) {
      for (int x = h.zone.l; x < h.zone.r; ++x) {
        // Undoes the drawing: the offset from where the picture is placed on the screen is added
        // to its corner on the sheet. With l = 500 and atX = 100, screen column 103 reads sheet
        // column 503. Raising atY by one, as the options rows do, makes each screen row read one
        // sheet row higher.
        const int sx = h.picture.l + x - h.atX, sy = h.picture.t + y - h.atY;
        if (sx >= h.picture.r || sy >= h.picture.b) continue;
        ++total;
        covered += sheet_.at(sx, sy) != 0;
      }
    }
    // Up to a tenth of the counted pixels may be key colour: of 1000, at least 900 must be drawn.
    EXPECT_GE(covered, 0.9 * total) << h.id;
  }
}

}  // namespace
}  // namespace tw::assetgen::test
