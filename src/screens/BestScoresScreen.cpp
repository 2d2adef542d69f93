// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores screen: the ten rows over the menu picture, the best row red, the last one
// inserted lime, a mark before each row whose game's run is kept (a click on the row watches
// it), and the reset button (which asks first).

#include "persist/Score.h"
#include "persist/TextFile.h"
#include "screens/FileTexts.h"
#include "screens/Form.h"
#include "screens/MenuButtons.h"
#include "screens/Question.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/SheetMap.h"
#include "shell/TypedText.h"

namespace tw::screens {

namespace {

namespace color = platform::color;

constexpr int kNameX = 275, kScoreX = 400, kLevelX = 520;
constexpr int kRuleXs[] = {350, 450};
// A name wider than this would reach the rule after its column; it is cut on the screen and
// kept whole in the file.
constexpr int kNameWidth = 2 * (350 - kNameX) - 10;
constexpr int kRules = 17;
constexpr int kRowsTop = 80, kRowHeight = 21;
// A row answers a click across its three columns, on its own height.
constexpr int kRowLeft = 225, kRowRight = 575;
constexpr int kMarkX = 232;

int RowTop(int r) {
  return kRowsTop + kRowHeight * r;
}

std::string KeptRun(const Form& f, const persist::BestScoreRow& row) {
  return persist::KeptRunPath(f.G.Scores.Path(), row);
}

void DrawRow(shell::TextPen& canvas, const persist::BestScoreRow& row, int r,
             platform::Rgb colour) {
  canvas.SetFont("Times", 11, platform::FontStyle::Bold, colour);
  const int y = RowTop(r);
  shell::TextCentred(canvas, kNameX, y,
                     shell::FittedStart(canvas, ShownFileText(row.BestName), kNameWidth));
  shell::TextCentred(canvas, kScoreX, y, std::to_string(row.BestScore));
  shell::TextCentred(canvas, kLevelX, y, ShownText(row.BestLevel));
}

}  // namespace

void BestScoresFrame(Form& f) {
  f.Cx.SetPointer(platform::Pointer::Arrow);
  DrawMenuBackdrop(f);
  f.Cx.BlitKey(shell::sheet::kResetButton, 632, 250);

  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 30, platform::FontStyle::Bold, color::White);
  shell::TextCentred(canvas, 400, 7, _("Meilleurs scores"));
  canvas.SetFont("Times", 11, platform::FontStyle::Bold, color::White);
  shell::TextCentred(canvas, kNameX, 52, _("Nom"));
  shell::TextCentred(canvas, kScoreX, 52, _("Score"));
  shell::TextCentred(canvas, kLevelX, 52, _("Niveau"));
  canvas.SetFont("Times", 11, platform::FontStyle::Bold, color::Lime);
  canvas.TextOut(250, 58, std::string(40, '_'));

  const auto& rows = f.G.Scores.BestScores;
  const int lastRank = f.G.Scores.LastRank;
  // Row 0 is always red, whatever LastRank says: the best row wins over the last one.
  for (int r = 1; r < static_cast<int>(rows.size()); ++r) {
    DrawRow(canvas, rows[r], r, r == lastRank ? color::Lime : color::White);
  }
  DrawRow(canvas, rows[0], 0, color::Red);
  canvas.SetFont("Times", 11, platform::FontStyle::Bold, color::Yellow);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    if (!KeptRun(f, rows[r]).empty()) canvas.TextOut(kMarkX, RowTop(r), "\u25BA");
  }

  canvas.SetFont("Times", 11, platform::FontStyle::Bold, color::Lime);
  for (int x : kRuleXs) {
    for (int k = 0; k < kRules; ++k) canvas.TextOut(x, 62 + 13 * k, "|");
  }
}

void BestScoresClick(Form& f) {
  const int x = f.G.MouseX, y = f.G.MouseY;
  if (kBestScoresResetZone.Holds(x, y)) Ask(f, Question::ResetBestScores);
  const auto& rows = f.G.Scores.BestScores;
  const int top = RowTop(0) - 2;
  if (x < kRowLeft || x >= kRowRight || y < top) return;
  const size_t r = static_cast<size_t>((y - top) / kRowHeight);
  if (r >= rows.size()) return;
  const std::string run = KeptRun(f, rows[r]);
  if (run.empty()) return;
  f.WatchAsked = Form::RunToWatch{
      run, persist::FillIn(_("Partie de %s : %s points   Échap : retour aux meilleurs scores"),
                           {ShownFileText(rows[r].BestName), std::to_string(rows[r].BestScore)})};
}

std::vector<FocusTarget> BestScoresFocus(Form& f) {
  // The rows whose run can be watched, from the best down, then the menu buttons and the reset.
  constexpr const char* kRowNames[] = {"run0", "run1", "run2", "run3", "run4",
                                       "run5", "run6", "run7", "run8", "run9"};
  std::vector<FocusTarget> targets;
  const auto& rows = f.G.Scores.BestScores;
  for (size_t r = 0; r < rows.size() && r < std::size(kRowNames); ++r) {
    if (KeptRun(f, rows[r]).empty()) continue;
    const int top = RowTop(static_cast<int>(r)) - 2;
    targets.push_back(AtCentre(kRowNames[r], {kRowLeft, kRowRight - 1, top, top + kRowHeight - 1}));
  }
  for (const FocusTarget& target : MenuButtonTargets(f)) targets.push_back(target);
  targets.push_back(AtCentre("reset", kBestScoresResetZone));
  return targets;
}

}  // namespace tw::screens
