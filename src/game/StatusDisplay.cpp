// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StatusDisplay.h"
#include "game/PlayLimits.h"
#include "game/Saturating.h"

#include <string>

#include "platform/text/Translate.h"
#include "shell/IconRow.h"
#include "shell/SheetMap.h"

namespace tw::game {

namespace {

using platform::FontStyle;
namespace color = platform::color;

namespace sheet = shell::sheet;

// A stock count of the panel and where it is written.
struct Count {
  int World::*stock;
  int x, y;
};
constexpr Count kStockCounts[] = {
    {&World::AirRaids, 670, 11},   {&World::Invincibilities, 722, 9}, {&World::Specials, 773, 9},
    {&World::SuperFasts, 695, 41}, {&World::Lasers, 737, 41},
};

constexpr const char* kBarFrame = "|______________________________|";
constexpr const char* kBossFrame = "|________________________|";

}  // namespace

bool ScrollBackground(World& g, shell::Context& cx) {
  const bool drawn = cx.BlitBackground(
      {g.ScrollX, 0, g.ScrollX + shell::kScreenWidth, shell::kScreenHeight}, 0, 0);
  g.ScrollX = (g.ScrollX + (g.Fuel <= 3 ? 2 : 3)) % 1600;
  return drawn;
}

void DrawWeaponsPanel(const World& g, shell::Context& cx) {
  cx.BlitPlain(sheet::kWeaponsPanel, 667, 2);
  cx.BlitPlain(sheet::SmallSubmarine(g.SubModel), 762, 39);
}

void DrawStockCounts(const World& g, shell::Context& cx) {
  auto canvas = cx.TextCanvas();
  canvas.SetFont("Times", 11, FontStyle::BoldItalic, color::Red);
  for (const Count& c : kStockCounts) canvas.TextOut(c.x, c.y, std::to_string(g.*c.stock));
}

void DrawBars(const World& g, shell::Context& cx) {
  using shell::DrawIconRow;
  if (!g.DeathNoHealth) DrawIconRow(cx, sheet::kHealthPiece, 300, 7, 10, g.Health);
  DrawIconRow(cx, sheet::kFuelPiece, 300, 31, 5, Clamped(int64_t{g.Fuel} - 1));
  if (BossLevel(g)) DrawIconRow(cx, sheet::kBossLifePiece, 340, 50, 7, g.ShipsToSink);
  if (!g.DeathNoAir) DrawIconRow(cx, sheet::kAirPiece, 300, 19, 5, g.Air);
  DrawIconRow(cx, sheet::LifeIcon(g.SubModel), 530, 25, 32, g.Lives);
}

void DrawStatusTexts(World& g, shell::Context& cx) {
  auto canvas = cx.TextCanvas();
  canvas.SetFont("Times", 10, FontStyle::Regular, color::White);
  canvas.TextOut(535, 10, _("nombre de vies :"));
  canvas.TextOut(15, 3, _("Score : "));
  canvas.TextOut(85, 3, _("Missiles : "));
  canvas.TextOut(160, 3, _("Argent : "));
  if (!BossLevel(g)) {
    // TRANSLATORS: the count of ships to sink is centred at x 347, just after this word, and
    // the rest of the line follows it: keep it about as wide as "Encore".
    canvas.TextOut(300, 45, _("Encore"));
    // Placed after the width of the level number, where the count of ships is centred.
    const int gap = canvas.TextWidth(_("Encore") + std::string("  ") + std::to_string(g.Level));
    // TRANSLATORS: follows the count of ships to sink. French writes the plural for every
    // count, 0 and 1 included, as the game always has.
    canvas.TextOut(300 + gap, 45,
                   _n("   vaisseaux à couler", "   vaisseaux à couler", g.ShipsToSink));
  } else {
    canvas.TextOut(340, 33, "________________________");
    canvas.TextOut(250, 45, _("Vie du boss :"));
    canvas.TextOut(339, 44, kBossFrame);
  }
  if (!BossLevel(g) && !g.Paused) {
    shell::TextCentred(canvas, 347, 45, std::to_string(g.ShipsToSink));
  }
  canvas.TextOut(301, -10, "______________________________");
  canvas.TextOut(250, 3, _("Vie  :"));
  canvas.TextOut(299, 1, kBarFrame);
  canvas.TextOut(250, 15, _("Air  :"));
  canvas.TextOut(299, 13, kBarFrame);
  canvas.TextOut(248, 27, _("Fuel  :"));
  canvas.TextOut(299, 25, kBarFrame);
  // The canvas keeps its style from one text to the next: the winner text below is bold
  // only when the pause texts were drawn.
  FontStyle style = FontStyle::Regular;
  if (!g.Paused) {
    canvas.SetFont("Times", 19, style, color::White);
    shell::TextCentred(canvas, 35, 25, std::to_string(g.Score));
    shell::TextCentred(canvas, 105, 25, std::to_string(g.Missiles));
    shell::TextCentred(canvas, 177, 25, std::to_string(g.Money));
  } else {
    style = FontStyle::Bold;
    canvas.SetFont("Times", 92, style, color::Red);
    shell::TextCentred(canvas, 400, 150, _("PAUSE"));
    canvas.SetFont("Times", 15, style, color::Red);
    // The pad's start and back stand for the pause and save keys.
    shell::TextCentred(
        canvas, 400, 350,
        cx.in.padInUse
            ? _("Appuie sur 'Start' pour reprendre la partie ou 'Back' pour la sauvegarder")
            : cx.TellBoundKeys(
                  _("Appuie sur 'P' pour reprendre la partie ou F3 pour la sauvegarder")));
  }
  if (g.Level >= kLastLevel) {
    canvas.SetFont("Times", 72, style, color::Black);
    if (g.ShipsToSink <= 0) {
      const char* winner = _("WINNER !!!");
      shell::TextCentred(canvas, 400, 300 - canvas.TextHeight(winner) / 2, winner);
    }
  }
}

}  // namespace tw::game
