// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/StatusDisplay.h"
#include "game/Saturating.h"

#include <string>

#include "platform/Translate.h"

namespace tw::game {

namespace {

using platform::FontStyle;
namespace color = platform::color;

constexpr Rect kWeaponPanelRect{560, 204, 693, 260};
constexpr Rect kHealthPiece{0, 140, 10, 145};
constexpr Rect kFuelPiece{58, 108, 68, 113};
constexpr Rect kBossLifePiece{20, 108, 27, 113};
constexpr Rect kAirPiece{0, 147, 10, 152};

constexpr Rect smallSubmarine(int model) {
  return {Clamped(int64_t{model} * 31), 167, Clamped(int64_t{model} * 31 + 31), 180};
}
constexpr Rect lifeIcon(int model) {
  return {Clamped(int64_t{model} * 33 + 1), 168, Clamped(int64_t{model} * 33 + 30), 181};
}

// A stock count of the panel and where it is written.
struct Count {
  int GameState::*stock;
  int x, y;
};
constexpr Count kStockCounts[] = {
    {&GameState::AirRaids, 670, 11}, {&GameState::Invincibilities, 722, 9},
    {&GameState::Specials, 773, 9},  {&GameState::SuperFasts, 695, 41},
    {&GameState::Lasers, 737, 41},
};

constexpr const char* kBarFrame = "|______________________________|";
constexpr const char* kBossFrame = "|________________________|";

// `count` pieces from x0 at `step` pixels; pieces past the right edge would be refused by the
// blit anyway, so the row stops there.
void drawRow(shell::Context& cx, const Rect& piece, int count, int x0, int step, int y) {
  for (int i = 0; i < count; ++i) {
    const int x = x0 + step * i;
    if (x + piece.Width() > 800) break;
    cx.BlitKey(piece, x, y);
  }
}

}  // namespace

void ScrollBackground(GameState& g, shell::Context& cx) {
  cx.BlitBackground({g.ScrollX, 0, g.ScrollX + 800, 600}, 0, 0);
  g.ScrollX = (g.ScrollX + (g.Fuel <= 3 ? 2 : 3)) % 1600;
}

void DrawWeaponsPanel(const GameState& g, shell::Context& cx) {
  cx.BlitPlain(kWeaponPanelRect, 667, 2);
  cx.BlitPlain(smallSubmarine(g.SubModel), 762, 39);
}

void DrawStockCounts(const GameState& g, shell::Context& cx) {
  auto canvas = cx.TextCanvas();
  canvas.SetFont("Times", 11, FontStyle::BoldItalic, color::Red);
  for (const Count& c : kStockCounts) canvas.TextOut(c.x, c.y, std::to_string(g.*c.stock));
}

void DrawBars(const GameState& g, shell::Context& cx) {
  if (!g.DeathNoHealth) drawRow(cx, kHealthPiece, g.Health, 300, 10, 7);
  drawRow(cx, kFuelPiece, Clamped(int64_t{g.Fuel} - 1), 300, 5, 31);
  if (BossLevel(g)) drawRow(cx, kBossLifePiece, g.ShipsToSink, 340, 7, 50);
  if (!g.DeathNoAir) drawRow(cx, kAirPiece, g.Air, 300, 5, 19);
  drawRow(cx, lifeIcon(g.SubModel), g.Lives, 530, 32, 25);
}

void DrawStatusTexts(GameState& g, shell::Context& cx) {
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
    canvas.TextOut(300 + gap, 45, _("   vaisseaux à couler"));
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
    shell::TextCentred(canvas, 400, 350,
                       _("Appuie sur 'P' pour reprendre la partie ou F3 pour la sauvegarder"));
  }
  if (g.Level > 41) {
    canvas.SetFont("Times", 72, style, color::Black);
    if (g.ShipsToSink <= 0) {
      const char* winner = _("WINNER !!!");
      shell::TextCentred(canvas, 400, 300 - canvas.TextHeight(winner) / 2, winner);
    }
  }
}

}  // namespace tw::game
