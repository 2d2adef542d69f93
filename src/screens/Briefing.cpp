// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>

#include "game/GameStart.h"
#include "game/PlayLimits.h"
#include "game/Playfield.h"
#include "game/Saturating.h"
#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/LevelCodes.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/IconRow.h"
#include "shell/SheetMap.h"

namespace tw::screens {

namespace {

using platform::FontStyle;
namespace color = platform::color;

constexpr int64_t kWaitMs = 3500;

// Speed by SubModel; any other model keeps its speed.
constexpr int kSpeeds[] = {4, 7, 5};

// The reason for the last lost life, already broken into its lines.
struct Line {
  // Where the line starts; a null text marks a line that is not there.
  int x, y;
  const char* text;
};
struct Reason {
  // A pointer to member, so that one loop can test a different flag of the game state for each row
  // of the table.
  bool game::GameState::*flag;
  Line first, second;
};
constexpr Reason kReasons[] = {
    {&game::GameState::DeathNoHealth,
     {50, 520, N_("Votre vaisseau a atteint son niveau maximal de ")},
     {80, 545, N_("destruction ...")}},
    {&game::GameState::DeathNoAir,
     {50, 520, N_("Votre vaisseau a manqué d'air, l'équipage a préféré")},
     {80, 550, N_("faire explosé votre vaisseau plutôt que de se laisser mourir ...")}},
    {&game::GameState::DeathNoAmmo,
     {50, 520, N_("Vous n'avez plus de munition, votre vaisseau est")},
     {80, 545, N_("voué à la perte ...")}},
    {&game::GameState::DeathCollision,
     {50, 530, N_("Le général m'a dit que vous étiez l'un des meilleurs pilotes ...")},
     {0, 0, nullptr}},
};

// Only reads the game state, so BriefingFrame must have settled what is shown, such as
// ShipsToSink, before calling it.
void drawTexts(Form& f) {
  const auto& g = f.G;
  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 72, FontStyle::BoldItalic, color::Red);
  shell::TextCentred(canvas, 400, 10, _("Niveau"));
  canvas.SetFont("Times", 150, FontStyle::BoldItalic, color::Red);
  shell::TextCentred(canvas, 400, 70, std::to_string(g.Level));
  canvas.SetFont("Times", 14, FontStyle::BoldItalic, color::White);
  canvas.TextOut(70, 320, _("nombre de vies :"));
  canvas.TextOut(70, 355, _("Vie   :"));
  canvas.TextOut(70, 374, _("Air   :"));
  canvas.TextOut(70, 393, _("Fuel  :"));
  canvas.TextOut(550, 410, _("Score     : ") + std::to_string(g.Score));
  canvas.TextOut(550, 430, _("Missiles : ") + std::to_string(g.Missiles));
  canvas.TextOut(550, 450, _("Argent   : ") + std::to_string(g.Money));
  // TRANSLATORS: "il y a N vaisseaux à couler"; French writes the plural for every count, 0
  // and 1 included, as the game always has.
  const int ships = g.ShipsToSink;
  // With 3 ships the French reads "il y a 3  vaisseaux à couler". The count goes to both halves so
  // that a translation can pick its plural form on either side of the number.
  canvas.TextOut(300, 500,
                 game::BossLevel(g)
                     ? std::string(_("THE BOSS"))
                     : _n("il y a ", "il y a ", ships) + std::to_string(ships) +
                           _n("  vaisseaux à couler", "  vaisseaux à couler", ships));
  canvas.SetFont("Verdana", 14, FontStyle::BoldItalic, color::White);
  shell::TextCentred(canvas, 400, 300, LevelCode(g.Level));
  canvas.SetFont("Times", 20, FontStyle::BoldItalic, color::Red);
  for (const Reason& r : kReasons) {
    if (!(g.*r.flag)) continue;
    canvas.TextOut(r.first.x, r.first.y, _(r.first.text));
    if (r.second.text) canvas.TextOut(r.second.x, r.second.y, _(r.second.text));
  }
}

}  // namespace

// Runs once per frame and redraws the whole briefing each time. The first frame starts the timer,
// later ones only compare with it, and the frame that finds the wait over prepares the level and
// asks for the play screen.
void BriefingFrame(Form& f) {
  auto& g = f.G;
  f.Cx.SetPointer(platform::Pointer::Hidden);
  // Effects running on from the last level keep their time but fall silent here.
  if (g.SuperFastActive) f.Cx.StreamStop(shell::StreamSuperFast);
  if (g.LaserActive) f.Cx.StreamStop(shell::StreamLaser);
  g.BossCount = 0;
  // The range test guards the table index: model 1 gets speed 7, while model 3 would read past the
  // end.
  if (g.SubModel >= 0 && g.SubModel < 3) g.Speed = kSpeeds[g.SubModel];
  namespace sheet = shell::sheet;
  shell::DrawIconRow(f.Cx, sheet::LifeIcon(g.SubModel), 210, 325, 32, g.Lives);
  shell::DrawIconRow(f.Cx, sheet::kHealthIcon, 210, 360, 12, g.Health);
  shell::DrawIconRow(f.Cx, sheet::kAirIcon, 210, 379, 6, g.Air);
  // Widened to 64 bits before the subtraction, so that the lowest int cannot overflow; a Fuel of
  // 42 asks for 41.
  shell::DrawIconRow(f.Cx, sheet::kFuelIcon, 210, 398, 6, game::Clamped(int64_t{g.Fuel} - 1));
  // Started only when not running; setting it on every frame would keep the wait from ever ending.
  // Begun at 10000 ms, the briefing lasts until about 13500.
  if (g.BriefingTimer == game::kNotRunning) g.BriefingTimer = f.Cx.in.now;
  if (g.Level == game::kLastLevel) g.ShipsToSink = 20;
  drawTexts(f);
  if (!game::Elapsed(g.BriefingTimer, f.Cx.in.now, kWaitMs)) return;
  game::SpawnPlayer(g, f.Cx.in.now);
  game::ResetPlayfield(g, false);
  // Back to not running, so that the next level's briefing starts a wait of its own instead of
  // finding this one long over.
  g.BriefingTimer = game::kNotRunning;
  f.Cx.GoTo(game::gsPlay);
}

}  // namespace tw::screens
