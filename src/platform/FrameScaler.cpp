// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FrameScaler.h"
#include "platform/Colouring.h"

#include <algorithm>
#include <cstring>

namespace tw::platform {

namespace {

// Mixes are made a byte (one colour of one pixel) at a time in 16 bits, which the compiler
// turns into vector code: 255 * 256 fits, so nothing overflows.
void mixRows(uint8_t* __restrict a, const uint8_t* __restrict b, const uint16_t* __restrict weights,
             int count) {
  for (int i = 0; i < count; ++i) {
    a[i] = static_cast<uint8_t>((a[i] * (256 - weights[i]) + b[i] * weights[i]) >> 8);
  }
}

// The same with one weight for the whole row, into `to`.
void mixRow(uint8_t* __restrict to, const uint8_t* __restrict a, const uint8_t* __restrict b,
            uint16_t weight, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    to[i] = static_cast<uint8_t>((a[i] * (256 - weight) + b[i] * weight) >> 8);
  }
}

// Each screen column's left and right frame pixel (`firsts`: the left one's column).
void pickColumns(uint32_t* __restrict left, uint32_t* __restrict right,
                 const uint32_t* __restrict colours, const int* __restrict firsts, int count) {
  for (int i = 0; i < count; ++i) {
    left[i] = colours[firsts[i]];
    right[i] = colours[firsts[i] + 1];
  }
}

}  // namespace

FrameScaler::FrameScaler(Scaling scaling, int frameWidth, int frameHeight, int boxWidth,
                         int boxHeight, Loops loops) {
  const int factor = SharpFactor(frameWidth, frameHeight, boxWidth, boxHeight);
  columns_ = Taps(scaling, frameWidth, boxWidth, factor);
  rows_ = Taps(scaling, frameHeight, boxHeight, factor);
  // A block reads eight colours from its first frame pixel on, the last one's too.
  coloured_.assign(static_cast<size_t>(frameWidth) + wide::kBlock, 0);
  right_.assign(static_cast<size_t>(boxWidth), 0);
  columnWeights_.clear();
  columnsMix_ = false;
  columnFirsts_.clear();
  for (const Tap& tap : columns_) {
    columnFirsts_.push_back(tap.first);
    columnWeights_.insert(columnWeights_.end(), 4, static_cast<uint16_t>(tap.weight));
    columnsMix_ = columnsMix_ || tap.weight;
  }
  fastest_ = loops == Loops::Fastest;
  wide_ = fastest_ && wide::Available() && planBlocks();
  // Blocks write whole eights.
  const size_t keptWidth = wide_ ? blocks_.size() * wide::kBlock : static_cast<size_t>(boxWidth);
  for (auto& row : kept_) row.assign(keptWidth, 0);
  homes_.assign(static_cast<size_t>(frameHeight), -1);
  for (int y = BoxHeight() - 1; y >= 0; --y) {
    if (!rows_[y].weight) homes_[rows_[y].first] = y;
  }
}

bool FrameScaler::planBlocks() {
  blocks_.clear();
  for (int start = 0; start < BoxWidth(); start += wide::kBlock) {
    wide::ColumnBlock block;
    block.base = columns_[start].first;
    std::array<int, wide::kBlock> weights{};
    // Columns past the box's edge (the last block's) repeat the block's first pixel.
    for (int i = 0; i < wide::kBlock && start + i < BoxWidth(); ++i) {
      const Tap tap = columns_[start + i];
      const int left = tap.first - block.base;
      const int right = tap.weight ? left + 1 : left;
      if (right >= wide::kBlock) return false;
      block.left[i] = left;
      block.right[i] = right;
      weights[i] = tap.weight;
    }
    wide::SetWeights(block, weights);
    blocks_.push_back(block);
  }
  return true;
}

const uint32_t* FrameScaler::widened(const Surface& frame, const std::array<uint32_t, 256>& lookup,
                                     int y, uint32_t* into) {
  const int slot = y & 1;
  if (keptRow_[slot] == y) return keptAt_[slot];
  uint32_t* out = into ? into : kept_[slot].data();
  keptRow_[slot] = y;
  keptAt_[slot] = out;
  const int width = frame.width;
  if (fastest_) {
    ColourRow(frame.Row(y), lookup, width, coloured_.data());
  } else {
    ColourRowOneAtATime(frame.Row(y), lookup, width, coloured_.data());
  }
  // The last pixel's right neighbour is never mixed in (its weight is 0) but is read.
  std::fill(coloured_.begin() + width, coloured_.end(), coloured_[width - 1]);
  const int boxWidth = BoxWidth();
  if (wide_) {
    wide::Widen(coloured_.data(), blocks_.data(), blocks_.size(), out);
    return out;
  }
  // Each screen column's left and right frame pixel side by side, then mixed all at once.
  pickColumns(out, right_.data(), coloured_.data(), columnFirsts_.data(), boxWidth);
  if (columnsMix_) {
    mixRows(reinterpret_cast<uint8_t*>(out), reinterpret_cast<const uint8_t*>(right_.data()),
            columnWeights_.data(), 4 * boxWidth);
  }
  return out;
}

void FrameScaler::Scale(const Surface& frame, const std::array<uint32_t, 256>& lookup, void* pixels,
                        int pitch) {
  // Rows widened for another frame are stale.
  keptRow_ = {-1, -1};
  const int boxWidth = BoxWidth();
  const size_t rowBytes = static_cast<size_t>(boxWidth) * sizeof(uint32_t);
  auto* target = static_cast<uint8_t*>(pixels);
  if (wide_) {
    // Rows are widened into the scaler's own, which stay in the cache, and the screen's rows
    // are only written, past it.
    for (int y = 0; y < BoxHeight(); ++y) {
      auto* row = reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * pitch);
      const Tap tap = rows_[y];
      const uint32_t* upper = widened(frame, lookup, tap.first, nullptr);
      if (!tap.weight) {
        wide::CopyRow(row, upper, boxWidth);
      } else {
        wide::MixRows(row, upper, widened(frame, lookup, tap.first + 1, nullptr), tap.weight,
                      boxWidth);
      }
    }
    wide::Finish();
    return;
  }
  // A frame row is widened straight into the first screen row that shows it unmixed, if any:
  // the rows that mix it read it from there and the others showing it copy it.
  const auto home = [&](int frameRow) {
    const int y = homes_[frameRow];
    return y < 0 ? nullptr
                 : reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * pitch);
  };
  for (int y = 0; y < BoxHeight(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * pitch);
    const Tap tap = rows_[y];
    if (!tap.weight) {
      const uint32_t* shown = widened(frame, lookup, tap.first, home(tap.first));
      if (shown != row) std::memcpy(row, shown, rowBytes);
      continue;
    }
    const uint32_t* upper = widened(frame, lookup, tap.first, home(tap.first));
    const uint32_t* lower = widened(frame, lookup, tap.first + 1, home(tap.first + 1));
    mixRow(reinterpret_cast<uint8_t*>(row), reinterpret_cast<const uint8_t*>(upper),
           reinterpret_cast<const uint8_t*>(lower), static_cast<uint16_t>(tap.weight), rowBytes);
  }
}

}  // namespace tw::platform
