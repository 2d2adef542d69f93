// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FrameScaler.h"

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
  wide_ = loops == Loops::Fastest && wide::Available() && planBlocks();
  // Blocks write whole eights.
  const int keptWidth = wide_ ? static_cast<int>(blocks_.size()) * wide::kBlock : boxWidth;
  for (auto& row : kept_) row.assign(static_cast<size_t>(keptWidth), 0);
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
                                     int y) {
  const int slot = y & 1;
  uint32_t* out = kept_[slot].data();
  if (keptRow_[slot] == y) return out;
  keptRow_[slot] = y;
  const uint8_t* source = frame.Row(y);
  const int width = frame.width;
  for (int x = 0; x < width; ++x) coloured_[x] = lookup[source[x]];
  // The last pixel's right neighbour is never mixed in (its weight is 0) but is read.
  std::fill(coloured_.begin() + width, coloured_.end(), coloured_[width - 1]);
  if (wide_) {
    wide::Widen(coloured_.data(), blocks_.data(), blocks_.size(), out);
    return out;
  }
  // Each screen column's left and right frame pixel side by side, then mixed all at once.
  const int boxWidth = BoxWidth();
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
  for (int y = 0; y < BoxHeight(); ++y, target += pitch) {
    const Tap tap = rows_[y];
    const uint32_t* upper = widened(frame, lookup, tap.first);
    if (!tap.weight) {
      std::memcpy(target, upper, rowBytes);
      continue;
    }
    const uint32_t* lower = widened(frame, lookup, tap.first + 1);
    if (wide_) {
      wide::MixRows(reinterpret_cast<uint32_t*>(target), upper, lower, tap.weight, boxWidth);
      continue;
    }
    mixRow(target, reinterpret_cast<const uint8_t*>(upper), reinterpret_cast<const uint8_t*>(lower),
           static_cast<uint16_t>(tap.weight), rowBytes);
  }
}

}  // namespace tw::platform
