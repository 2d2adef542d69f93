// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's enemy search: a uniform grid over the enemies' hit rectangles, rebuilt once per
// frame. Each enemy sits in the one cell that holds its top-left corner, cells keep their
// enemies in slot order, and a query looks only at the cells where the top-left corner of a
// rectangle touching it can lie. Shots beyond every enemy (most of a full table: the shots that
// missed fly on off the screen) cost a few comparisons.

#include <cstdint>
#include <vector>

#include "game/EnemySearch.h"

namespace tw::game {

class EnemyGrid final : public EnemySearch {
 public:
  void Prepare(const ShipTable& ships) override;
  std::span<const int> Hits(const ShipTable& ships, const Rect& rect) override;

 private:
  struct Entry {
    Rect rect;
    int slot;
  };

  // The grid's cells are 2^shift_ pixels square; cell (0, 0) starts at the smallest left and
  // top of the indexed rectangles.
  int64_t originX_ = 0, originY_ = 0;
  int64_t spanX_ = -1, spanY_ = -1;  // the largest left and top, from the origin
  int shift_ = 0;
  int columns_ = 0;
  int64_t maxWidth_ = 0, maxHeight_ = 0;  // of the indexed rectangles
  uint64_t creations_ = UINT64_MAX;       // the table's creations when the grid was built
  std::vector<Entry> staged_;             // the indexed enemies, in slot order
  std::vector<int> cellStart_;            // the entries of cell c are cellStart_[c] .. [c + 1]
  std::vector<int> cellFill_;
  std::vector<Entry> entries_;
  std::vector<int> hits_;
};

}  // namespace tw::game
