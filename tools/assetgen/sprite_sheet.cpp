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
#include "shell/SheetMap.h"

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

namespace sheet = shell::sheet;

// A strip's frame n, cut to the size its drawing may use from the frame's top-left corner.
Rect framePart(const sheet::Strip& strip, int n, int width, int height) {
  const Rect frame = sheetRect(strip.Frame(n));
  return {frame.l, frame.t, frame.l + width, frame.t + height};
}

// What the pictures leave black for the crops that straddle them: EnemyA's last column and
// rows under its game-over crop, EnemyC's last two columns, the explosion's bottom row.
constexpr int kOctopusDrawnW = sheet::kEnemyA.FrameWidth() - 1,
              kOctopusDrawnH = sheet::kGameOverEnemyA.bottom - sheet::kEnemyA.rect.top;
constexpr int kSharkDrawnW = sheet::kEnemyC.FrameWidth() - 2;
constexpr int kExplosionDrawnH = sheet::kExplosion.rect.Height() - 1;

void add(std::vector<Piece>& list, const platform::Rect& rect, QuantizeStyle style,
         std::function<void(cairo_t*)> draw) {
  list.push_back({sheetRect(rect), style, std::move(draw)});
}

std::vector<Piece> pieces() {
  std::vector<Piece> list;
  for (int m = 0; m < kSubmarineModels; ++m) {
    for (int f = 0; f < 2; ++f) {
      add(list, sheet::Submarine(m).Frame(f), kSprite,
          [m, f](cairo_t* cr) { drawSubmarine(cr, m, f == 1); });
    }
    // A life icon is painted only where it shares its pixels with the panel's small submarine.
    const Rect box = overlap(sheetRect(sheet::LifeIcon(m)), sheetRect(sheet::SmallSubmarine(m)));
    list.push_back(
        {box, kSprite, [m, box](cairo_t* cr) { drawLifeIcon(cr, m, box.width(), box.height()); }});
  }
  for (int f = 0; f < kOctopusFrames; ++f) {
    list.push_back({framePart(sheet::kEnemyA, f, kOctopusDrawnW, kOctopusDrawnH), kSprite,
                    [f](cairo_t* cr) { drawOctopus(cr, f); }});
  }
  for (int f = 0; f < kTurtleFrames; ++f) {
    add(list, sheet::kEnemyB.Frame(f), kSprite, [f](cairo_t* cr) { drawTurtle(cr, f); });
  }
  for (int f = 0; f < kSharkFrames; ++f) {
    list.push_back({framePart(sheet::kEnemyC, f, kSharkDrawnW, sheet::kEnemyC.rect.Height()),
                    kSprite, [f](cairo_t* cr) { drawShark(cr, f); }});
  }
  add(list, sheet::kBoss, kLarge, drawBoss);
  for (int f = 0; f < kExplosionFrames; ++f) {
    list.push_back(
        {framePart(sheet::kExplosion, f, sheet::kExplosion.FrameWidth(), kExplosionDrawnH), kSprite,
         [f](cairo_t* cr) { drawExplosion(cr, f); }});
  }
  for (int f = 0; f < kCoinFrames; ++f) {
    add(list, sheet::kMoneyBonus.Frame(f), kSprite, [f](cairo_t* cr) { drawCoin(cr, f); });
  }
  add(list, sheet::kPlayerShot, kSprite, drawPlayerShot);
  add(list, sheet::kEnemyShot, kSprite, drawEnemyShot);
  add(list, sheet::kLaserSegment, kSprite, drawLaserSegment);
  add(list, sheet::kAirBonus, kSprite, drawAirBonus);

  // Each gauge is one drawing over its icon and the bar piece cut from (or beside) it.
  list.push_back({bounds(sheetRect(sheet::kHealthIcon), sheetRect(sheet::kHealthPiece)), kSprite,
                  drawHealthGauge});
  list.push_back(
      {bounds(sheetRect(sheet::kAirIcon), sheetRect(sheet::kAirPiece)), kSprite, drawAirGauge});
  list.push_back(
      {bounds(sheetRect(sheet::kFuelIcon), sheetRect(sheet::kFuelPiece)), kSprite, drawFuelGauge});
  add(list, sheet::kBossLifePiece, kSprite, drawBossLifePiece);
  add(list, sheet::kWeaponsPanel, kPanel, drawWeaponsPanel);

  // A check box is drawn in its radio button's corner: the shop shows the rest black.
  add(list, sheet::kRadioOff, kSprite, [](cairo_t* cr) { drawCheckBox(cr, false); });
  add(list, sheet::kRadioOn, kSprite, [](cairo_t* cr) { drawCheckBox(cr, true); });
  add(list, sheet::kShopExit, kSprite, drawShopExitButton);
  add(list, sheet::kResetButton, kSprite, drawResetButton);
  add(list, sheet::kPreviousPage, kSprite, drawPreviousPageButton);
  add(list, sheet::kNextPage, kSprite, drawNextPageButton);

  add(list, sheet::kMenuPicture, kScene, drawMenuPicture);
  add(list, sheet::kPlayHover, kLarge, drawPlayHover);
  add(list, sheet::kHelpHover, kLarge, drawHelpHover);
  add(list, sheet::kBackHover, kLarge, drawBackHover);
  add(list, sheet::kTitle, kScene, drawTitle);
  add(list, sheet::kSidePicture, kScene, drawSidePicture);
  return list;
}

}  // namespace

IndexedImage buildSpriteSheet(ColourMatcher& matcher) {
  IndexedImage sheet(shell::sheet::kWidth, shell::sheet::kHeight);
  for (const Piece& piece : pieces()) {
    Canvas canvas(piece.rect.width(), piece.rect.height());
    piece.draw(canvas.cr());
    sheet.pasteOpaque(quantize(canvas, matcher, piece.style, piece.rect.l, piece.rect.t),
                      piece.rect.l, piece.rect.t);
  }
  return sheet;
}

}  // namespace tw::assetgen
