// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over screen, entered by the level flow after the last life or the last level: the
// result, and the name entry when the score enters the best scores.

#include "persist/Read_key.h"
#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/LetterGridEntry.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/SheetMap.h"
#include "shell/TypedText.h"

namespace tw::screens {

namespace {

using platform::FontStyle;
using platform::Rect;
namespace color = platform::color;

struct Picture {
  Rect source;
  int x, y;
};
namespace sheet = shell::sheet;
constexpr Picture kPictures[] = {
    {sheet::kBoss, 263, 230},
    {sheet::kGameOverEnemyC, 50, 50},
    {sheet::kGameOverEnemyA, 600, 150},
    {sheet::kGameOverEnemyB, 400, 500},
    {sheet::kGameOverSubmarines[0], 700, 450},
    {sheet::kGameOverSubmarines[1], 100, 450},
    {sheet::kGameOverSubmarines[2], 300, 100},
};

constexpr int kNameRight = 240;  // the prompt ends here and the name starts here

// The move is asked first, so it holds when the file cannot be written: the error box shows
// it, the table keeps the row, and a held Enter does not record the same score again.
void RecordName(Form& f) {
  f.Cx.GoTo(game::gsBestScores);
  f.G.Scores.InsertBestScore(f.G.Score, f.G.Keys.PlayerName, std::to_string(f.G.Level),
                             f.FinishedRun);
}

void DrawResult(Form& f, shell::TextPen& canvas) {
  const auto& g = f.G;
  canvas.SetFont("Times", 20, FontStyle::Regular, color::Black);
  canvas.TextOut(400, 350, _("Score: ") + std::to_string(g.Score));
  canvas.SetFont("Times", 92, FontStyle::Bold, color::White);
  if (g.GameWon) {
    const char* title = _("WINNER !!!");
    shell::TextCentred(canvas, 400, 300 - canvas.TextHeight(title), title);
  } else {
    canvas.TextOut(50, 0, _("Game"));
    canvas.TextOut(325, 150, _("Over..."));
  }
  canvas.SetFont("Times", 20, FontStyle::Bold, color::Yellow);
  canvas.TextOut(400, 350, _("Score  : ") + std::to_string(g.Score));
  canvas.TextOut(400, 400, _("Niveau : ") + std::to_string(g.Level));
}

void ServeNameEntry(Form& f, shell::TextPen& canvas) {
  canvas.SetFont("Times", 20, FontStyle::Bold, color::White);
  const char* prompt = _("Ton nom   :   ");
  canvas.TextOut(kNameRight - canvas.TextWidth(prompt), 480, prompt);
  f.G.Keys.PlayerName += f.Cx.ReadTypedKey(f.G.Keys);
  const GridAnswer grid = TypeWithLetterGrid(f);
  persist::CapPlayerName(f.G.Keys);
  canvas.TextOut(kNameRight, 480, f.G.Keys.PlayerName);
  if (shell::CaretShown(f.Cx.in.now)) {
    shell::DrawCaret(canvas, kNameRight, canvas.TextWidth(f.G.Keys.PlayerName), 480);
  }
  if (f.Cx.in.KeyHeld(platform::vk::Return) || grid == GridAnswer::Confirm) RecordName(f);
}

}  // namespace

// A score equal to the tenth best enters the table too.
bool GameOverTakesName(const Form& f) {
  return f.G.Score >= f.G.Scores.BestScores.back().BestScore;
}

void GameOverFrame(Form& f) {
  // The game has ended, lost or won, as the main menu ends it: nothing can resume it, save it
  // or record its score a second time.
  f.G.GameInProgress = false;
  for (const Picture& p : kPictures) f.Cx.BlitKey(p.source, p.x, p.y);
  const bool qualifies = GameOverTakesName(f);
  auto canvas = f.Cx.TextCanvas();
  DrawResult(f, canvas);
  if (qualifies) ServeNameEntry(f, canvas);
  // The grid's own line takes the place of the keyboard's.
  if (LetterGridShown(f)) {
    DrawLetterGrid(f, kGameOverGrid);
    return;
  }
  canvas.SetFont("Times", 15, FontStyle::Bold, color::White);
  shell::TextCentred(canvas, 400, 580,
                     qualifies ? _("Rentre ton nom et appuie sur entrée")
                               : _("Appuie sur F2 pour revenir au depart"));
  if (!qualifies && f.Cx.in.KeyHeld(platform::vk::F2)) f.Cx.GoTo(game::gsMainMenu);
}

void GameOverClick(Form& f) {
  if (!GameOverTakesName(f)) return;
  const GridAnswer grid = LetterGridClick(f, kGameOverGrid, kGameOverNameLine);
  persist::CapPlayerName(f.G.Keys);
  if (grid == GridAnswer::Confirm) RecordName(f);
}

}  // namespace tw::screens
