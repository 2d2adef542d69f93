// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The letter grid of a screen that takes text, for the pad and for touch: every character the
// keys may type there (persist::kTypedCharacters), then a cell that erases the last one and a
// cell that confirms, in rows of kGridColumns; the cell it picks, and where its cells lie.

#include <optional>

#include "shell/Zone.h"

namespace tw::shell {

struct GridCell {
  enum Kind { Character, Erase, Confirm } kind = Character;
  char character = 0;  // Character: what it types
  bool operator==(const GridCell&) const = default;
};

inline constexpr int kGridColumns = 13;

// The cells in their order: the typed characters, then Erase and Confirm.
int GridCellCount();
GridCell GridCellAt(int index);

// The cell one push of the d-pad leads to from `index` (dx and dy each -1, 0 or 1): the next
// one that way, or `index` itself at an edge; down into a shorter last row lands on its last
// cell.
int GridMove(int index, int dx, int dy);

// What a screen keeps of its grid while it shows. Hidden until the player calls it up (a push
// of the pad, a click on the text being typed); every screen opens with it hidden, on the first
// cell.
struct LetterGrid {
  bool shown = false;
  int pick = 0;
};

// The cells of a grid whose first cell's top-left corner is at (x, y).
struct GridPlace {
  int x, y;
};
inline constexpr int kGridCellWidth = 30, kGridCellHeight = 23;

Zone GridCellZone(GridPlace place, int index);
// The cell at (x, y), if any.
std::optional<int> GridCellUnder(GridPlace place, int x, int y);
// Every cell's room, as one zone.
Zone GridZone(GridPlace place);

}  // namespace tw::shell
