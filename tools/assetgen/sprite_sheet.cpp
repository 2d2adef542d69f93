// SPDX-License-Identifier: GPL-3.0-or-later
#include "sprite_sheet.h"

#include <functional>
#include <vector>

#include "art_boss.h"
#include "art_creatures.h"
#include "art_effects.h"
#include "art_menu.h"
#include "art_status.h"
#include "art_submarines.h"
#include "art_title.h"
#include "art_widgets.h"
#include "canvas.h"
#include "quantize.h"
#include "rect.h"

namespace tw::assetgen {
namespace {

// One drawing and the sheet rectangle it fills. Where the game's rectangles overlap, a piece's
// rectangle is the part its picture may use, so neighbours never paint over each other.
struct Piece {
  Rect rect;
  QuantizeStyle style;
  std::function<void(cairo_t*)> draw;
};

// Small sprites read best as clean bands of colour; broad gradients need dithering not to band.
constexpr QuantizeStyle kSprite{Blit::Keyed, 0};
constexpr QuantizeStyle kLarge{Blit::Keyed, 8};
constexpr QuantizeStyle kScene{Blit::Keyed, 12};
constexpr QuantizeStyle kPanel{Blit::Plain, 0};

// Submarine frames are 91 x 41, stacked by model, normal then invincible.
constexpr int kSubX = 823, kSubW = 91, kSubH = 41;
// Life icons: the boxes they share with the panel's small-submarine pictures.
constexpr Rect kLifeIcons[kSubmarineModels] = {
    {1, 168, 30, 180}, {34, 168, 62, 180}, {67, 168, 93, 180}};
constexpr int kOctopusX = 0, kOctopusY = 60, kOctopusW = 92, kOctopusDrawnW = 91,
              kOctopusDrawnH = 35;
constexpr int kTurtleX = 314, kTurtleY = 63, kTurtleW = 63, kTurtleH = 39;
constexpr int kSharkX = 182, kSharkY = 0, kSharkW = 81, kSharkDrawnW = 79, kSharkH = 51;
constexpr int kExplosionX = 68, kExplosionY = 130, kExplosionW = 48, kExplosionDrawnH = 37;
constexpr int kCoinX = 267, kCoinY = 297, kCoinW = 29;

std::vector<Piece> pieces() {
  std::vector<Piece> list;
  for (int m = 0; m < kSubmarineModels; ++m) {
    for (int f = 0; f < 2; ++f) {
      const int x = kSubX + f * kSubW, y = m * kSubH;
      list.push_back({{x, y, x + kSubW, y + kSubH}, kSprite, [m, f](cairo_t* cr) {
                        drawSubmarine(cr, m, f == 1);
                      }});
    }
    const Rect box = kLifeIcons[m];
    list.push_back(
        {box, kSprite, [m, box](cairo_t* cr) { drawLifeIcon(cr, m, box.width(), box.height()); }});
  }
  for (int f = 0; f < kOctopusFrames; ++f) {
    const int x = kOctopusX + f * kOctopusW;
    list.push_back({{x, kOctopusY, x + kOctopusDrawnW, kOctopusY + kOctopusDrawnH},
                    kSprite,
                    [f](cairo_t* cr) { drawOctopus(cr, f); }});
  }
  for (int f = 0; f < kTurtleFrames; ++f) {
    const int x = kTurtleX + f * kTurtleW;
    list.push_back({{x, kTurtleY, x + kTurtleW, kTurtleY + kTurtleH}, kSprite, [f](cairo_t* cr) {
                      drawTurtle(cr, f);
                    }});
  }
  for (int f = 0; f < kSharkFrames; ++f) {
    const int x = kSharkX + f * kSharkW;
    list.push_back({{x, kSharkY, x + kSharkDrawnW, kSharkY + kSharkH}, kSprite, [f](cairo_t* cr) {
                      drawShark(cr, f);
                    }});
  }
  list.push_back({{500, 6, 774, 146}, kLarge, drawBoss});
  for (int f = 0; f < kExplosionFrames; ++f) {
    const int x = kExplosionX + f * kExplosionW;
    list.push_back({{x, kExplosionY, x + kExplosionW, kExplosionY + kExplosionDrawnH},
                    kSprite,
                    [f](cairo_t* cr) { drawExplosion(cr, f); }});
  }
  for (int f = 0; f < kCoinFrames; ++f) {
    const int x = kCoinX + f * kCoinW;
    list.push_back(
        {{x, kCoinY, x + kCoinW, kCoinY + kCoinW}, kSprite, [f](cairo_t* cr) { drawCoin(cr, f); }});
  }
  list.push_back({{0, 187, 20, 194}, kSprite, drawPlayerShot});
  list.push_back({{0, 118, 6, 124}, kSprite, drawEnemyShot});
  list.push_back({{0, 132, 12, 135}, kSprite, drawLaserSegment});
  list.push_back({{257, 188, 306, 232}, kSprite, drawAirBonus});

  list.push_back({{0, 136, 13, 145}, kSprite, drawHealthGauge});
  list.push_back({{0, 147, 10, 154}, kSprite, drawAirGauge});
  list.push_back({{58, 108, 71, 116}, kSprite, drawFuelGauge});
  list.push_back({{20, 108, 27, 113}, kSprite, drawBossLifePiece});
  list.push_back({{560, 204, 693, 260}, kPanel, drawWeaponsPanel});

  list.push_back({{417, 0, 430, 13}, kSprite, [](cairo_t* cr) { drawCheckBox(cr, false); }});
  list.push_back({{456, 0, 469, 13}, kSprite, [](cairo_t* cr) { drawCheckBox(cr, true); }});
  list.push_back({{362, 131, 490, 176}, kSprite, drawShopExitButton});
  list.push_back({{265, 244, 391, 286}, kSprite, drawResetButton});
  list.push_back({{500, 282, 588, 329}, kSprite, drawPreviousPageButton});
  list.push_back({{588, 282, 677, 329}, kSprite, drawNextPageButton});

  list.push_back({{0, 431, 800, 1030}, kScene, drawMenuPicture});
  list.push_back({{0, 201, 74, 263}, kLarge, drawPlayHover});
  list.push_back({{0, 269, 75, 340}, kLarge, drawHelpHover});
  list.push_back({{98, 215, 175, 366}, kLarge, drawBackHover});
  list.push_back({{803, 431, 1282, 675}, kScene, drawTitle});
  list.push_back({{803, 681, 954, 883}, kScene, drawSidePicture});
  return list;
}

}  // namespace

IndexedImage buildSpriteSheet(ColourMatcher& matcher) {
  IndexedImage sheet(kSheetWidth, kSheetHeight);
  for (const Piece& piece : pieces()) {
    Canvas canvas(piece.rect.width(), piece.rect.height());
    piece.draw(canvas.cr());
    sheet.pasteOpaque(quantize(canvas, matcher, piece.style, piece.rect.l, piece.rect.t),
                      piece.rect.l, piece.rect.t);
  }
  return sheet;
}

}  // namespace tw::assetgen
