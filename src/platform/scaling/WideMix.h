// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The columns of a widened row as blocks of eight, the way the AVX2 loops (WideMix.cpp) take
// them: one load of the eight frame pixels a block lies over, two shuffles and one mix.

#include <array>
#include <cstdint>

namespace tw::platform::wide {

constexpr int kBlock = 8;  // screen pixels per step

// Eight screen columns of a widened row: each takes the colours at `base + left[i]` and
// `base + right[i]` of the coloured frame row and mixes them by its weight. The weights are
// kept once per byte, in the order the mixing unpacks a block's bytes into 16-bit lanes.
struct ColumnBlock {
  int base = 0;
  // Bytes, widened as they are loaded: a box row 2880 pixels wide has 360 blocks, 17 KB less
  // for the cache to hold than as 32-bit lanes.
  std::array<uint8_t, kBlock> left{}, right{};
  std::array<uint16_t, 4 * kBlock> weights{};  // the low bytes' lanes, then the high bytes'
  bool mixes = false;
};

// The weights of `block`'s eight columns in the vector's lane order.
void SetWeights(ColumnBlock& block, const std::array<int, kBlock>& weights);

}  // namespace tw::platform::wide
