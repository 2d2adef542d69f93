// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/LetterGridEntry.h"

#include "persist/Read_key.h"
#include "platform/boxes/MessageBoxPicture.h"
#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/Screens.h"

namespace tw::screens {

namespace {

using platform::FontStyle;
using shell::GridCell;
namespace color = platform::color;
namespace vk = platform::vk;

struct GridMoveKey {
  int key, dx, dy;
};
constexpr GridMoveKey kMoveKeys[] = {
    {vk::GridLeft, -1, 0}, {vk::GridRight, 1, 0}, {vk::GridUp, 0, -1}, {vk::GridDown, 0, 1}};

constexpr int kPanelMargin = 3;
constexpr int kHintY = 580;

GridAnswer Use(Form& f, int cell) {
  const GridCell picked = shell::GridCellAt(cell);
  switch (picked.kind) {
    case GridCell::Character:
      f.G.Keys.PlayerName += picked.character;
      return GridAnswer::Typed;
    case GridCell::Erase:
      persist::EraseLastTyped(f.G.Keys);
      return GridAnswer::Typed;
    case GridCell::Confirm:
      break;
  }
  return GridAnswer::Confirm;
}

platform::Rect RectOf(const shell::Zone& zone, int inset = 0) {
  return {zone.xMin + inset, zone.yMin + inset, zone.xMax + 1 - inset, zone.yMax + 1 - inset};
}

// Space has no glyph to show: a bracket open at the top, as keyboards print it.
void DrawSpaceMark(Form& f, const shell::Zone& cell, platform::Rgb colour) {
  const int middle = (cell.xMin + cell.xMax + 1) / 2, bottom = cell.yMax - 5;
  f.Cx.FillRect({middle - 7, bottom - 1, middle + 7, bottom + 1}, colour);
  f.Cx.FillRect({middle - 7, bottom - 5, middle - 5, bottom}, colour);
  f.Cx.FillRect({middle + 5, bottom - 5, middle + 7, bottom}, colour);
}

std::string Label(const GridCell& cell) {
  switch (cell.kind) {
    case GridCell::Character:
      return std::string(1, cell.character);
    case GridCell::Erase:
      return "\u2190";  // a leftwards arrow, as on the key it stands for
    case GridCell::Confirm:
      break;
  }
  return "OK";
}

}  // namespace

bool TakesText(const Form& f) {
  switch (f.G.GameScreen) {
    case game::gsGameOver:
      return GameOverTakesName(f);
    case game::gsSlots:
      return f.G.GameInProgress;
    default:
      return false;
  }
}

bool LetterGridShown(const Form& f) {
  return f.Grid.shown && TakesText(f);
}

GridAnswer TypeWithLetterGrid(Form& f) {
  auto& grid = f.Grid;
  const shell::Commands& in = f.Cx.in;
  for (const GridMoveKey& move : kMoveKeys) {
    if (!persist::KeyYields(f.G.Keys, in.keys, move.key, in.now)) continue;
    f.Cx.Wait(persist::kKeyPause);
    if (grid.shown) {
      grid.pick = shell::GridMove(grid.pick, move.dx, move.dy);
    } else {
      grid.shown = true;
    }
    return GridAnswer::None;
  }
  if (!grid.shown || !persist::KeyYields(f.G.Keys, in.keys, vk::GridPick, in.now)) {
    return GridAnswer::None;
  }
  f.Cx.Wait(persist::kKeyPause);
  return Use(f, grid.pick);
}

GridAnswer LetterGridClick(Form& f, shell::GridPlace place, const shell::Zone& field) {
  const int x = f.G.MouseX, y = f.G.MouseY;
  if (!f.Grid.shown) {
    if (field.Holds(x, y)) f.Grid.shown = true;
    return GridAnswer::None;
  }
  const std::optional<int> cell = shell::GridCellUnder(place, x, y);
  if (!cell) return GridAnswer::None;
  f.Grid.pick = *cell;
  return Use(f, *cell);
}

void DrawLetterGrid(Form& f, shell::GridPlace place) {
  if (!LetterGridShown(f)) return;
  const platform::Rgb panel = platform::kBoxPanel;
  const platform::Rect frame = RectOf(shell::GridZone(place), -kPanelMargin);
  f.Cx.FillRect(frame, panel);
  f.Cx.OutlineRect(frame, color::Lime);
  auto canvas = f.Cx.TextCanvas();
  for (int index = 0; index < shell::GridCellCount(); ++index) {
    const shell::Zone zone = shell::GridCellZone(place, index);
    const bool picked = index == f.Grid.pick;
    const bool hovered = zone.Holds(f.G.MouseX, f.G.MouseY);
    platform::Rgb ink = hovered ? color::White : color::Lime;
    if (picked) {
      f.Cx.FillRect(RectOf(zone, 1), ink);
      ink = panel;
    } else if (hovered) {
      f.Cx.OutlineRect(RectOf(zone), ink);
    }
    const GridCell cell = shell::GridCellAt(index);
    if (cell.kind == GridCell::Character && cell.character == ' ') {
      DrawSpaceMark(f, zone, ink);
      continue;
    }
    canvas.SetFont("Times", 14, FontStyle::Bold, ink);
    const std::string label = Label(cell);
    shell::TextCentred(canvas, (zone.xMin + zone.xMax + 1) / 2,
                       zone.yMin + (shell::kGridCellHeight - canvas.TextHeight(label)) / 2, label);
  }
  canvas.SetFont("Times", 15, FontStyle::Bold, color::White);
  // The pad's player reads its buttons; the mouse's or the finger's, the cells to click.
  shell::TextCentred(canvas, 400, kHintY,
                     f.Cx.in.padInUse ? _("A : ajouter   B : effacer   Start : valider")
                                      : _("Clique sur les lettres, puis sur OK"));
}

std::string PickedCellName(const Form& f) {
  const GridCell cell = shell::GridCellAt(f.Grid.pick);
  switch (cell.kind) {
    case GridCell::Character:
      return cell.character == ' ' ? "space" : std::string(1, cell.character);
    case GridCell::Erase:
      return "erase";
    case GridCell::Confirm:
      break;
  }
  return "confirm";
}

}  // namespace tw::screens
