// SPDX-License-Identifier: GPL-3.0-or-later
// The game-slots screen: loads a slot into a new game, or saves the running game (reached by
// F3 from play). Every frame looks at the file and reads it again when it has changed, so
// another copy's saves show at once; its faults are shown once, not on every frame, and the
// screen keeps drawing what it can.

#include <algorithm>
#include <exception>

#include "game/GameStart.h"
#include "persist/TextFile.h"
#include "platform/text/Translate.h"
#include "screens/FileTexts.h"
#include "screens/Form.h"
#include "screens/LetterGridEntry.h"
#include "screens/MenuButtons.h"
#include "screens/Question.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/IconRow.h"
#include "shell/SheetMap.h"
#include "shell/TypedText.h"

namespace tw::screens {

namespace {

using platform::FontStyle;
namespace color = platform::color;
namespace sheet = shell::sheet;
using persist::kSlotCount;

struct Heading {
  const char* text;
  int x;
};
constexpr Heading kHeadings[] = {
    {N_("Numero"), 75}, {N_("Nom"), 195},    {N_("Difficulté"), 340},    {N_("Niveau"), 420},
    {N_("Score"), 495}, {N_("Argent"), 575}, {N_("Nombre de vies"), 700}};

// Centres of the number, title, difficulty, level, score and money cells.
constexpr int kCellXs[] = {75, 195, 340, 420, 495, 575};
constexpr int kSelectedCellXs[] = {75, 190, 340, 420, 495, 575};
// The title stays between the number (to x 83) and the difficulty (from x 310): a longer one
// is cut to this width on the screen, and kept whole in the file.
constexpr size_t kTitleCell = 1;
constexpr int kTitleWidth = 200;

constexpr int kIconsX = 635, kIconsStep = 32;

// Row selection, 75 < x < 750. The rows leave y 261 and 283 unclaimed.
constexpr shell::Zone kRowZones[kSlotCount] = {
    {76, 749, 85, 106},  {76, 749, 107, 128}, {76, 749, 129, 150}, {76, 749, 151, 172},
    {76, 749, 173, 194}, {76, 749, 195, 216}, {76, 749, 217, 239}, {76, 749, 240, 260},
    {76, 749, 262, 282}, {76, 749, 284, 304}};

constexpr uint32_t kSelectPause = 100;
constexpr int kResetButtonX = 632;

struct RowCells {
  std::string texts[std::size(kCellXs)];
  std::optional<int> lives, model;  // empty: not a number, no icons
};

// A slot's row as the file writes it: a line that is not a number shows as it stands.
RowCells TableRow(const persist::SauvegardePartie& slots, int r) {
  using persist::LineOf;
  using persist::SavedGame;
  auto text = [&](int line) { return slots.Text(r, line); };
  return {{text(persist::kNumberLine), text(LineOf(&SavedGame::Title)),
           text(LineOf(&SavedGame::Difficulty)), text(LineOf(&SavedGame::Level)),
           text(LineOf(&SavedGame::Score)), text(LineOf(&SavedGame::Money))},
          persist::TryStrToInt(text(LineOf(&SavedGame::Lives))),
          persist::TryStrToInt(text(LineOf(&SavedGame::SubModel)))};
}

RowCells RunningGameRow(const Form& f) {
  const auto& g = f.G;
  return {{std::to_string(g.SlotIndex + 1), f.G.Keys.PlayerName, g.DifficultyName,
           std::to_string(g.Level), std::to_string(g.Score), std::to_string(g.Money)},
          g.Lives,
          g.SubModel};
}

// In save mode the selected row shows the running game; every other row shows the table.
RowCells ShownRow(const Form& f, int r) {
  const bool running = f.G.GameInProgress && r == f.G.SlotIndex;
  return running ? RunningGameRow(f) : TableRow(f.G.Slots, r);
}

void DrawLivesIcons(Form& f) {
  for (int r = 0; r < kSlotCount; ++r) {
    const RowCells row = ShownRow(f, r);
    if (!row.lives || !row.model) continue;
    shell::DrawIconRow(f.Cx, sheet::LifeIcon(*row.model), kIconsX, 85 + 22 * r, kIconsStep,
                       *row.lives);
  }
}

// The title being typed: its last letters that fit, then the caret where the next one goes.
void DrawTypedTitle(Form& f, shell::TextPen& canvas, int x, int y) {
  const std::string_view shown =
      shell::FittedEnd(canvas, LastCharacters(f.G.Keys.PlayerName), kTitleWidth);
  const int width = canvas.TextWidth(shown);
  canvas.TextOut(x - width / 2, y, shown);
  if (shell::CaretShown(f.Cx.in.now)) shell::DrawCaret(canvas, x - width / 2, width, y);
}

void DrawTexts(Form& f) {
  const auto& g = f.G;
  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 30, FontStyle::Bold, color::White);
  // Centred, unless that would run under the reset button: then it ends just before it.
  const auto title = [&](int y, std::string_view text) {
    const int width = canvas.TextWidth(text);
    canvas.TextOut(std::max(4, std::min(400 - width / 2, kResetButtonX - 8 - width)), y, text);
  };
  if (g.GameInProgress) {
    title(0, _("Sauvegarder la partie en cours"));
  } else {
    title(7, _("Charger une partie"));
  }
  canvas.SetFont("Times", 10, FontStyle::Bold, color::White);
  for (const Heading& h : kHeadings) shell::TextCentred(canvas, h.x, 55, _(h.text));
  for (int r = 0; r < kSlotCount; ++r) {
    const bool selected = r == g.SlotIndex;
    const RowCells row = ShownRow(f, r);
    if (selected) canvas.SetFont("Times", 15, FontStyle::Bold, color::Lime);
    const int y = selected ? 80 + 22 * r : 85 + 22 * r;
    for (size_t cell = 0; cell < std::size(kCellXs); ++cell) {
      const int x = selected ? kSelectedCellXs[cell] : kCellXs[cell];
      std::string_view text = ShownFileText(row.texts[cell]);
      if (cell == kTitleCell && selected && g.GameInProgress) {
        DrawTypedTitle(f, canvas, x, y);
        continue;
      }
      if (cell == kTitleCell) text = shell::FittedStart(canvas, text, kTitleWidth);
      shell::TextCentred(canvas, x, y, text);
    }
    if (selected) canvas.SetFont("Times", 10, FontStyle::Bold, color::White);
  }
}

// What a save keeps: the running game's saved part, the typed title and the difficulty.
persist::SavedGame RunningGame(const Form& f) {
  return {f.G, f.G.Keys.PlayerName, f.G.DifficultyName};
}

// Up on slot 1 leads to slot 10 and Down on slot 10 to slot 1; a value set out of range
// elsewhere comes back the same way before it picks a row.
void WrapSlotIndex(int& slot) {
  if (slot < 0) slot = kSlotCount - 1;
  if (slot >= kSlotCount) slot = 0;
}

// Enter and the menu's Play button both start the selected slot here, from the tables as they
// hold the file.
void StartSelectedSlot(Form& f) {
  WrapSlotIndex(f.G.SlotIndex);
  game::StartGame(f.Cx, f.G, f.G.Slots.Load(f.G.SlotIndex));
}

// The faults of one frame. Each step that may fail runs through Attempt, so a fault does not
// stop the frame. A fault of reading goes to the error box when it appears, not again on every
// frame while it lasts: at the end of the frame the first one that was not already there on
// the last frame is shown, so a damaged file gives one box, not one every frame. A failed write
// always has its own box: a save the player asked for is never lost without a word.
class FrameFaults {
 public:
  FrameFaults(std::vector<std::string>& shown, shell::Context& cx) : shown_(shown), cx_(cx) {}

  template <class Step>
  void Attempt(Step&& step) {
    try {
      step();
    } catch (const std::exception& error) {
      faults_.push_back({error.what(), std::current_exception()});
    }
  }

  template <class Step>
  void AttemptWrite(Step&& step) {
    try {
      step();
    } catch (const std::exception&) {
      writeFaults_.push_back(std::current_exception());
    }
  }

  void Report() {
    std::vector<std::string> lasting;
    std::vector<std::exception_ptr> boxes = writeFaults_;
    std::exception_ptr fresh;
    for (const auto& [message, error] : faults_) {
      const bool known = std::find(shown_.begin(), shown_.end(), message) != shown_.end();
      if (!known && fresh) continue;  // shown on a later frame
      if (!known) fresh = error;
      lasting.push_back(message);
    }
    shown_ = std::move(lasting);
    if (fresh) boxes.push_back(fresh);
    if (boxes.empty()) return;
    // The form's error box shows the last; the ones before it come first, the same way.
    for (size_t k = 0; k + 1 < boxes.size(); ++k) {
      try {
        std::rethrow_exception(boxes[k]);
      } catch (const std::exception& error) {
        cx_.MessageBox(_("Erreur"), error.what());
      }
    }
    std::rethrow_exception(boxes.back());
  }

 private:
  std::vector<std::string>& shown_;
  shell::Context& cx_;
  std::vector<std::pair<std::string, std::exception_ptr>> faults_;
  std::vector<std::exception_ptr> writeFaults_;
};

void ServeKeys(Form& f) {
  auto& g = f.G;
  // Ctrl erases every slot once the player says yes; from then on the screen stands still
  // until the answer. A Ctrl held through the question asks again only when pressed again.
  if (KeyDownSinceQuestion(f, platform::vk::Control)) {
    Ask(f, Question::ResetSlots);
    return;
  }
  if (f.Cx.in.KeyHeld(platform::vk::Up)) {
    --g.SlotIndex;
    f.Cx.Wait(kSelectPause);
  }
  if (f.Cx.in.KeyHeld(platform::vk::Down)) {
    ++g.SlotIndex;
    f.Cx.Wait(kSelectPause);
  }
  WrapSlotIndex(g.SlotIndex);
}

}  // namespace

void SlotsFrame(Form& f) {
  auto& g = f.G;
  FrameFaults faults(f.G.Slots.FaultsShown, f.Cx);
  WrapSlotIndex(g.SlotIndex);
  faults.Attempt([&] { f.G.Slots.ReadSlotsFileOrDefaults(); });
  f.Cx.BlitKey(sheet::kMenuPicture, 0, 0);
  f.Cx.BlitKey(sheet::kResetButton, kResetButtonX, 15);
  DrawMenuHighlights(f);
  DrawLivesIcons(f);
  GridAnswer grid = GridAnswer::None;
  if (g.GameInProgress) {
    f.G.Keys.PlayerName += f.Cx.ReadTypedKey(f.G.Keys);
    grid = TypeWithLetterGrid(f);
  }
  DrawTexts(f);
  DrawLetterGrid(f, kSlotsGrid);
  // The tables of a file that could not be read are not the file: no key acts on them, so
  // nothing is written from them and no game starts from them.
  if (f.G.Slots.ReadFailed) {
    faults.Report();
    return;
  }
  // An Enter that answered a question is not taken for a start or a save too.
  if (KeyDownSinceQuestion(f, platform::vk::Return) || grid == GridAnswer::Confirm) {
    if (g.GameInProgress) {
      faults.AttemptWrite([&] { f.G.Slots.SaveSlot(g.SlotIndex, RunningGame(f)); });
    } else {
      faults.Attempt([&] { StartSelectedSlot(f); });
    }
  }
  ServeKeys(f);
  faults.Report();
}

void SlotsClick(Form& f) {
  auto& g = f.G;
  if (g.GameInProgress) {
    const GridAnswer grid = LetterGridClick(f, kSlotsGrid, kSlotsTitleColumn);
    // The grid's OK saves as Enter does, from the tables as they hold the file.
    if (grid == GridAnswer::Confirm && !f.G.Slots.ReadFailed) {
      WrapSlotIndex(g.SlotIndex);
      f.G.Slots.SaveSlot(g.SlotIndex, RunningGame(f));
    }
    if (grid != GridAnswer::None) return;
  }
  // While the file cannot be read, its tables are not the file: nothing is written from them,
  // nothing is asked, and no row is chosen (as for the keys).
  if (f.G.Slots.ReadFailed) return;
  // The reset asks first.
  if (kSlotsResetZone.Holds(g.MouseX, g.MouseY)) {
    Ask(f, Question::ResetSlots);
    return;
  }
  for (int r = 0; r < kSlotCount; ++r) {
    if (kRowZones[r].Holds(g.MouseX, g.MouseY)) g.SlotIndex = r;
  }
  // The menu's Play button starts (or resumes) the selected slot.
  if (!kPlayZone.Holds(g.MouseX, g.MouseY)) return;
  if (g.GameInProgress) {
    f.Cx.GoTo(game::gsPlay);
    return;
  }
  // The file is the authority: the slot starts as it stands now, even before the first frame
  // of this screen has read it (Enter comes after the frame's own read).
  WrapSlotIndex(g.SlotIndex);
  f.G.Slots.ReadSlotsFileOrDefaults();
  StartSelectedSlot(f);
}

std::vector<FocusTarget> SlotsFocus(Form& f) {
  // The row chosen first: Up and Down choose it and Enter starts or saves it, as without the
  // focus. Then the reset and the menu buttons.
  int chosen = f.G.SlotIndex;
  WrapSlotIndex(chosen);
  const shell::Zone& row = kRowZones[chosen];
  std::vector<FocusTarget> targets{
      {"row", row, (row.xMin + row.xMax) / 2, (row.yMin + row.yMax) / 2, true},
      AtCentre("reset", kSlotsResetZone)};
  for (const FocusTarget& target : MenuButtonTargets(f)) targets.push_back(target);
  return targets;
}

void SlotsBack(Form& f) {
  f.Cx.GoTo(f.G.GameInProgress ? game::gsPlay : game::gsMainMenu);
}

}  // namespace tw::screens
