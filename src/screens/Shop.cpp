// SPDX-License-Identifier: GPL-3.0-or-later
// The shop, opened by the level flow before every boss level: purchases by mouse (a refused
// one says why), the submarine model above 4000 points, the hidden code entry, and the way out
// to the briefing.

#include <algorithm>

#include "game/PlayLimits.h"
#include "game/Playfield.h"
#include "game/Saturating.h"
#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/Notice.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "screens/ShopCodes.h"
#include "shell/IconRow.h"
#include "shell/SheetMap.h"
#include "shell/Zone.h"

namespace tw::screens {

namespace {

using game::GameState;
namespace color = platform::color;

using Area = shell::Zone;

struct Purchase {
  const char* label;
  int labelX, labelY;
  Area click;
  int price;
  bool (*allowed)(const GameState&);  // the condition besides Money >= price
  void (*effect)(GameState&);
  shell::Sound sound;  // kSoundCount: none
};

constexpr auto kAlways = [](const GameState&) { return true; };
constexpr shell::Sound kSilent = shell::kSoundCount;

// Tested in this order on a click: the fire-mode column, the supplies, the stocks.
// clang-format off
constexpr Purchase kPurchases[] = {
    {N_("- Tir par le bas      (350 $)"),         125, 264, {100, 117, 265, 280}, 350,
     [](const GameState& g) { return !g.OwnsDown; },
     [](GameState& g) { g.FireDown = g.OwnsDown = true; }, kSilent},
    {N_("- Tir double           (500 $)"),        125, 287, {100, 117, 288, 303}, 500,
     [](const GameState& g) { return !g.OwnsDouble && !g.OwnsTriple && !g.OwnsQuad; },
     [](GameState& g) {
       g.FireSimple = g.FireTriple = g.FireQuad = false;
       g.FireDouble = g.OwnsDouble = true;
     }, kSilent},
    {N_("- Tir triple             (650 $)"),      125, 310, {100, 117, 311, 326}, 650,
     [](const GameState& g) { return !g.OwnsTriple && !g.OwnsQuad; },
     [](GameState& g) {
       g.FireSimple = g.FireDouble = g.FireQuad = false;
       g.FireTriple = g.OwnsTriple = true;
     }, kSilent},
    {N_("- Tir quadruple     (950 $)"),           125, 333, {100, 117, 334, 349}, 950,
     [](const GameState& g) { return !g.OwnsQuad; },
     [](GameState& g) {
       g.FireSimple = g.FireDouble = g.FireTriple = false;
       g.FireQuad = g.OwnsQuad = true;
     }, kSilent},
    {N_("- 10 points de vie     (50 $)"),         455, 224, {431, 446, 224, 241}, 50,
     [](const GameState& g) { return g.Health < game::kFullHealth - 10; },
     [](GameState& g) { game::AddClamped(g.Health, 10); }, kSilent},
    {N_("- 10 points d air       (20 $)"),        455, 247, {431, 446, 248, 263}, 20,
     [](const GameState& g) { return g.Air < game::kFullAir - 10; },
     [](GameState& g) { game::AddClamped(g.Air, 10); }, kSilent},
    // The next shop frame caps the fuel.
    {N_("- 10L de fuel             (50 $)"),      455, 270, {431, 446, 271, 286}, 50,
     [](const GameState& g) { return g.Fuel < game::kFullFuel; },
     [](GameState& g) { game::AddClamped(g.Fuel, 10); }, shell::SndFuel},
    {N_("- 20 missiles             (20 $)"),      455, 293, {431, 446, 294, 309}, 20, kAlways,
     [](GameState& g) { game::AddClamped(g.Missiles, 20); }, shell::SndMissiles},
    {N_("- 1 Vies                      (150 $)"), 500, 364, {476, 491, 365, 380}, 150,
     [](const GameState& g) { return g.Lives < 4; },
     [](GameState& g) { game::AddClamped(g.Lives, 1); }, kSilent},
    {N_("- 1 Raid Aerien       (500 $)"),         500, 387, {476, 491, 388, 403}, 500, kAlways,
     [](GameState& g) { game::AddClamped(g.AirRaids, 1); }, kSilent},
    {N_("- 1 invincibilite      (100 $)"),        500, 410, {476, 491, 411, 426}, 100, kAlways,
     [](GameState& g) { game::AddClamped(g.Invincibilities, 1); }, kSilent},
    {N_("- 1 Special                (150 $)"),    500, 433, {476, 491, 434, 449}, 150, kAlways,
     [](GameState& g) { game::AddClamped(g.Specials, 1); }, kSilent},
    {N_("- 1 SuperFast          (100 $)"),        500, 456, {476, 491, 457, 472}, 100, kAlways,
     [](GameState& g) { game::AddClamped(g.SuperFasts, 1); }, kSilent},
    {N_("- 1 Laser                  (500 $)"),    500, 479, {476, 491, 480, 495}, 500, kAlways,
     [](GameState& g) { game::AddClamped(g.Lasers, 1); }, kSilent},
};
// clang-format on

// The labels are drawn in this order: down, double, air raid, laser, triple, quadruple, fuel,
// health, air, missiles, invincibility, superfast, life, special.
constexpr int kLabelOrder[] = {0, 1, 9, 13, 2, 3, 6, 4, 5, 7, 10, 12, 8, 11};
static_assert(std::size(kLabelOrder) == std::size(kPurchases));

constexpr Area kExit{42, 170, 519, 562};
constexpr Area kCodeCorner{601, 799, 401, 599};
constexpr Area kModels[] = {{120, 209, 416, 462}, {210, 297, 416, 462}, {299, 386, 416, 462}};
constexpr int kModelsFromScore = 4000;  // the models are offered above this score

using shell::sheet::kAirIcon;
using shell::sheet::kBoxEmpty;
using shell::sheet::kBoxTicked;
using shell::sheet::kFuelIcon;
using shell::sheet::kHealthIcon;
using shell::sheet::kShopExit;
using shell::sheet::kWeaponsPanel;
using shell::sheet::Submarine;
constexpr int kSupplyBoxesY[] = {224, 247, 270, 293};
constexpr int kStockBoxesY[] = {364, 387, 410, 433, 456, 479};

void DrawPictures(Form& f) {
  const auto& g = f.G;
  f.Cx.BlitKey(kShopExit, 42, 518);
  f.Cx.BlitPlain(kWeaponsPanel, 642, 110);
  const bool fireModes[] = {g.FireDown, g.FireDouble, g.FireTriple, g.FireQuad};
  for (int i = 0; i < 4; ++i)
    f.Cx.BlitKey(fireModes[i] ? kBoxTicked : kBoxEmpty, 100, 264 + 23 * i);
  for (int y : kSupplyBoxesY) f.Cx.BlitKey(kBoxEmpty, 430, y);
  for (int y : kStockBoxesY) f.Cx.BlitKey(kBoxEmpty, 475, y);
  shell::DrawIconRow(f.Cx, shell::sheet::LifeIcon(g.SubModel), 170, 110, 32, g.Lives);
  shell::DrawIconRow(f.Cx, kHealthIcon, 362, 116, 12, g.Health);
  shell::DrawIconRow(f.Cx, kAirIcon, 362, 135, 6, g.Air);
  shell::DrawIconRow(f.Cx, kFuelIcon, 362, 152, 6, game::Clamped(int64_t{g.Fuel} - 1));
  if (g.Score > kModelsFromScore) {
    for (int k = 0; k < 3; ++k) f.Cx.BlitKey(Submarine(k).Frame(0), 120 + 91 * k, 415);
  }
}

void CapSupplies(GameState& g) {
  if (g.Fuel > game::kFullFuel) g.Fuel = game::kFullFuel;
  if (g.Air > game::kFullAir) g.Air = game::kFullAir;
  if (g.Health > game::kFullHealth) g.Health = game::kFullHealth;
}

constexpr int kLabelPoints = 13;

void SetLabelFont(shell::TextPen& canvas, platform::Rgb colour) {
  canvas.SetFont("Times", kLabelPoints, platform::FontStyle::Bold, colour);
}

// An article's whole row, its box and its label as drawn in the player's language: a click
// anywhere on it asks for the article.
Area RowOf(shell::TextPen& canvas, const Purchase& p) {
  const char* label = _(p.label);
  return {p.click.xMin, p.labelX + canvas.TextWidth(label) - 1, std::min(p.click.yMin, p.labelY),
          std::max(p.click.yMax, p.labelY + canvas.TextHeight(label) - 1)};
}

// Why an article cannot be had now; null when it can.
const char* Refusal(const GameState& g, const Purchase& p) {
  if (!p.allowed(g)) return N_("Déjà au maximum");
  if (g.Money < p.price) return N_("Pas assez d'argent");
  return nullptr;
}

void DrawTexts(Form& f) {
  const auto& g = f.G;
  auto canvas = f.Cx.TextCanvas();
  auto font = [&](int points, platform::Rgb colour) {
    canvas.SetFont("Times", points, platform::FontStyle::Bold, colour);
  };
  font(50, color::White);
  shell::TextCentred(canvas, 400, 15, _("Magasin"));
  font(19, color::White);
  shell::TextCentred(canvas, 65, 150, std::to_string(g.Score));
  shell::TextCentred(canvas, 135, 150, std::to_string(g.Missiles));
  shell::TextCentred(canvas, 207, 150, std::to_string(g.Money));
  canvas.TextOut(0, 157, std::string(61, '_'));
  font(11, color::Red);
  canvas.TextOut(663, 122, std::to_string(g.AirRaids));
  canvas.TextOut(712, 122, std::to_string(g.Invincibilities));
  canvas.TextOut(760, 122, std::to_string(g.Specials));
  canvas.TextOut(665, 150, std::to_string(g.SuperFasts));
  canvas.TextOut(708, 150, std::to_string(g.Lasers));
  if (f.G.Keys.CodeEntryActive) {
    font(11, color::Lime);
    const std::string& code = f.G.Keys.ShopCodeText;
    shell::TextCentred(canvas, 400, 300 - canvas.TextHeight(code) / 2, code);
  }
  font(13, color::Lime);
  if (g.Score > kModelsFromScore) {
    const int underline = game::Clamped(120 + int64_t{89} * g.SubModel);
    canvas.TextOut(underline, 395, "_________");
    canvas.TextOut(underline, 440, "_________");
  }
  canvas.TextOut(160, 240, _("Canon"));
  canvas.TextOut(505, 200, _("Vivre"));
  canvas.TextOut(550, 340, _("Armes"));
  for (int i : kLabelOrder) {
    const Purchase& p = kPurchases[i];
    SetLabelFont(canvas, g.Money < p.price ? color::Grey : color::Lime);
    canvas.TextOut(p.labelX, p.labelY, _(p.label));
  }
  font(12, color::White);
  canvas.TextOut(35, 125, _("Score : "));
  canvas.TextOut(105, 125, _("Missiles : "));
  canvas.TextOut(190, 125, _("Argent : "));
  canvas.TextOut(35, 105, _("Nombre de vies :"));
  canvas.TextOut(310, 106, _("Vie  :"));
  canvas.TextOut(310, 125, _("Air  :"));
  canvas.TextOut(308, 144, _("Fuel  :"));
}

// The code entry: typed characters, then Enter applies the text. A text that is not a number
// throws out of the frame to the error box; the entry then stays open for correction.
void ServeCodeEntry(Form& f) {
  if (!f.G.Keys.CodeEntryActive) return;
  f.G.Keys.ShopCodeText += f.Cx.ReadTypedKey(f.G.Keys);
  if (f.Cx.in.KeyHeld(platform::vk::Return)) {
    ApplyShopCode(f.G, f.G.Keys);
    f.G.Keys.CodeEntryActive = false;
  }
}

}  // namespace

void ShopFrame(Form& f) {
  auto& g = f.G;
  f.Cx.SetPointer(platform::Pointer::Arrow);
  if (g.SuperFastActive) f.Cx.StreamStop(shell::StreamSuperFast);
  if (g.LaserActive) f.Cx.StreamStop(shell::StreamLaser);
  DrawPictures(f);
  CapSupplies(g);
  DrawTexts(f);
  DrawNotice(f, 400, 515);
  ServeCodeEntry(f);
}

std::vector<FocusTarget> ShopFocus(Form& f) {
  constexpr const char* kNames[] = {"fireDown",   "fireDouble", "fireTriple", "fireQuad", "health",
                                    "air",        "fuel",       "missiles",   "life",     "airRaid",
                                    "invincible", "special",    "superFast",  "laser"};
  static_assert(std::size(kNames) == std::size(kPurchases));
  std::vector<FocusTarget> targets;
  auto canvas = f.Cx.TextCanvas();
  SetLabelFont(canvas, color::Lime);
  // The articles column after column, each ringed with its label and pressed on its box.
  for (size_t i = 0; i < std::size(kPurchases); ++i) {
    const Purchase& p = kPurchases[i];
    targets.push_back({kNames[i], RowOf(canvas, p), (p.click.xMin + p.click.xMax) / 2,
                       (p.click.yMin + p.click.yMax) / 2});
  }
  if (f.G.Score > kModelsFromScore) {
    constexpr const char* kModelNames[] = {"model0", "model1", "model2"};
    for (int model = 0; model < 3; ++model) {
      targets.push_back(AtCentre(kModelNames[model], kModels[model]));
    }
  }
  targets.push_back(AtCentre("exit", kExit));
  return targets;
}

void ShopClick(Form& f) {
  auto& g = f.G;
  const int x = g.MouseX, y = g.MouseY;
  if (kExit.Holds(x, y)) {
    game::ResetPlayfield(g, false);
    f.Cx.GoTo(game::gsBriefing);
  }
  auto canvas = f.Cx.TextCanvas();
  SetLabelFont(canvas, color::Lime);
  for (const Purchase& p : kPurchases) {
    if (!RowOf(canvas, p).Holds(x, y)) continue;
    if (const char* why = Refusal(g, p)) {
      Tell(f, why);
      f.Cx.PlaySound(shell::SndRefused);
      continue;
    }
    g.Money -= p.price;
    p.effect(g);
    if (p.sound != kSilent) f.Cx.PlaySound(p.sound);
  }
  if (kCodeCorner.Holds(x, y)) f.G.Keys.CodeEntryActive = true;
  if (g.Score > kModelsFromScore) {
    for (int model = 0; model < 3; ++model) {
      if (kModels[model].Holds(x, y)) g.SubModel = model;
    }
  }
}

}  // namespace tw::screens
