// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/EnemyGrid.h"

#include <algorithm>

#include "game/Collisions.h"

namespace tw::game {

namespace {

// Cells of 32 pixels or more: a few enemies wide for the largest ordinary kinds.
constexpr int kSmallestShift = 5;
// Enemies scattered far apart (off the screen) get larger cells, not a larger grid.
constexpr int64_t kMostCellsPerSide = 64;

bool empty(const Rect& r) {
  return r.left >= r.right || r.top >= r.bottom;
}

}  // namespace

void EnemyGrid::Prepare(const ShipTable& ships) {
  creations_ = ships.Creations();
  staged_.clear();
  int64_t minX = INT64_MAX, minY = INT64_MAX, maxX = INT64_MIN, maxY = INT64_MIN;
  maxWidth_ = maxHeight_ = 0;
  for (int i = ships.Next(1); i < kTableSize; i = ships.Next(i + 1)) {
    const Rect& r = ships[i]->HitRect;
    // An enemy created this frame has not moved yet: its empty HitRect touches nothing.
    if (empty(r)) continue;
    staged_.push_back({r, i});
    minX = std::min<int64_t>(minX, r.left);
    maxX = std::max<int64_t>(maxX, r.left);
    minY = std::min<int64_t>(minY, r.top);
    maxY = std::max<int64_t>(maxY, r.top);
    maxWidth_ = std::max<int64_t>(maxWidth_, int64_t{r.right} - r.left);
    maxHeight_ = std::max<int64_t>(maxHeight_, int64_t{r.bottom} - r.top);
  }
  entries_.clear();
  if (staged_.empty()) return;

  originX_ = minX;
  originY_ = minY;
  spanX_ = maxX - minX;
  spanY_ = maxY - minY;
  shift_ = kSmallestShift;
  while ((spanX_ >> shift_) >= kMostCellsPerSide || (spanY_ >> shift_) >= kMostCellsPerSide) {
    ++shift_;
  }
  columns_ = static_cast<int>(spanX_ >> shift_) + 1;
  const int rows = static_cast<int>(spanY_ >> shift_) + 1;

  // A counting sort by cell keeps each cell's enemies in slot order.
  auto cellOf = [this](const Rect& r) {
    return static_cast<int>((r.top - originY_) >> shift_) * columns_ +
           static_cast<int>((r.left - originX_) >> shift_);
  };
  cellStart_.assign(static_cast<size_t>(columns_) * rows + 1, 0);
  for (const Entry& e : staged_) ++cellStart_[cellOf(e.rect) + 1];
  for (size_t c = 1; c < cellStart_.size(); ++c) cellStart_[c] += cellStart_[c - 1];
  cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
  entries_.resize(staged_.size());
  for (const Entry& e : staged_) entries_[cellFill_[cellOf(e.rect)]++] = e;
}

std::span<const int> EnemyGrid::Hits(const ShipTable& ships, const Rect& rect) {
  // Refilled slots would be missing from the grid: build it again.
  if (ships.Creations() != creations_) Prepare(ships);
  hits_.clear();
  if (entries_.empty() || empty(rect)) return {};
  // An enemy rectangle that collides with `rect` has its left in (rect.left - maxWidth_,
  // rect.right) and its top in (rect.top - maxHeight_, rect.bottom).
  const int64_t x0 = std::max<int64_t>(rect.left - maxWidth_ + 1 - originX_, 0);
  const int64_t x1 = std::min<int64_t>(int64_t{rect.right} - 1 - originX_, spanX_);
  const int64_t y0 = std::max<int64_t>(rect.top - maxHeight_ + 1 - originY_, 0);
  const int64_t y1 = std::min<int64_t>(int64_t{rect.bottom} - 1 - originY_, spanY_);
  if (x0 > x1 || y0 > y1) return {};
  const int column0 = static_cast<int>(x0 >> shift_), column1 = static_cast<int>(x1 >> shift_);
  const int row0 = static_cast<int>(y0 >> shift_), row1 = static_cast<int>(y1 >> shift_);
  for (int row = row0; row <= row1; ++row) {
    const int* cell = cellStart_.data() + row * columns_;
    for (int e = cell[column0]; e < cell[column1 + 1]; ++e) {
      const Entry& entry = entries_[e];
      // Enemies freed since the grid was built (the level ended in the shots loop) are gone.
      if (Collide(rect, entry.rect) && ships.Occupied(entry.slot)) hits_.push_back(entry.slot);
    }
  }
  // Hits from more than one cell are merged into slot order.
  if (row0 != row1 || column0 != column1) std::sort(hits_.begin(), hits_.end());
  return hits_;
}

}  // namespace tw::game
