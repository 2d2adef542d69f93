// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter grid on the two screens that take text, the game-over screen's name and the slots
// screen's title (both the player's name, persist::TypedTexts): the pad picks its cells through
// the grid's keys (app/PadControls presses them while a screen takes text), and a click or a
// tap on a cell picks that one. A cell types its character, erases the last one as Backspace
// does, or confirms as Enter does; the keys' own rules of repeat hold, and each screen applies
// its own limit after. The keyboard types as ever, grid or not.

#include <string>

#include "shell/LetterGrid.h"

namespace tw::screens {

struct Form;

// The screen in force takes text now: the pad belongs to its grid.
bool TakesText(const Form& f);
// The grid shows: the player called it up on this screen.
bool LetterGridShown(const Form& f);

// Where each screen's grid lies, and the text a click on which calls it up. The grids lie over
// pictures only, beside the name and under the slots' buttons, where the mouse reaches every
// cell.
inline constexpr shell::GridPlace kGameOverGrid{376, 505};
inline constexpr shell::Zone kGameOverNameLine{60, 500, 478, 503};
inline constexpr shell::GridPlace kSlotsGrid{205, 505};
inline constexpr shell::Zone kSlotsTitleColumn{90, 290, 85, 304};

enum class GridAnswer { None, Typed, Confirm };

// A frame's grid keys, at most one of them, each followed by the keys' rest: a first push calls
// the grid up on its first cell, the next ones move the pick, and the pick key uses the picked
// cell.
GridAnswer TypeWithLetterGrid(Form& f);
// A click on a cell of the grid at `place` while it shows uses that cell (the pick moves there);
// a click on the text being typed (`field`) calls the grid up.
GridAnswer LetterGridClick(Form& f, shell::GridPlace place, const shell::Zone& field);
// The grid at `place` while it shows, its picked cell lit and the cell under the mouse framed,
// and under it the line that says how to use it.
void DrawLetterGrid(Form& f, shell::GridPlace place);

// What the simulator's dump says of the picked cell: its character, "space", "erase" or
// "confirm".
std::string PickedCellName(const Form& f);

}  // namespace tw::screens
