// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/LetterGrid.h"

#include <algorithm>

#include "persist/Read_key.h"

namespace tw::shell {

namespace {

constexpr int kCharacters = static_cast<int>(persist::kTypedCharacters.size());

int rows() {
  return (GridCellCount() + kGridColumns - 1) / kGridColumns;
}

}  // namespace

int GridCellCount() {
  return kCharacters + 2;
}

GridCell GridCellAt(int index) {
  if (index < kCharacters) {
    return {GridCell::Character, persist::kTypedCharacters[static_cast<size_t>(index)]};
  }
  return {index == kCharacters ? GridCell::Erase : GridCell::Confirm};
}

int GridMove(int index, int dx, int dy) {
  const int column = index % kGridColumns + dx;
  const int row = index / kGridColumns + dy;
  if (column < 0 || column >= kGridColumns || row < 0 || row >= rows()) return index;
  return std::min(row * kGridColumns + column, GridCellCount() - 1);
}

Zone GridCellZone(GridPlace place, int index) {
  const int x = place.x + index % kGridColumns * kGridCellWidth;
  const int y = place.y + index / kGridColumns * kGridCellHeight;
  return {x, x + kGridCellWidth - 1, y, y + kGridCellHeight - 1};
}

std::optional<int> GridCellUnder(GridPlace place, int x, int y) {
  if (!GridZone(place).Holds(x, y)) return std::nullopt;
  const int index = (y - place.y) / kGridCellHeight * kGridColumns + (x - place.x) / kGridCellWidth;
  if (index >= GridCellCount()) return std::nullopt;
  return index;
}

Zone GridZone(GridPlace place) {
  return {place.x, place.x + kGridColumns * kGridCellWidth - 1, place.y,
          place.y + rows() * kGridCellHeight - 1};
}

}  // namespace tw::shell
