// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video/KeyedRows.h"

#include <cstring>

namespace tw::platform {

namespace {

// Blocks of pixels loaded and stored whole: the compiler's generic vectors, which become SSE
// or NEON registers.
typedef uint8_t Pixels8 __attribute__((vector_size(8)));
typedef uint8_t Pixels16 __attribute__((vector_size(16)));

// Rows a block at a time. The pixels a row leaves over are done as one more block that
// overlaps the one before it: blending a pixel twice gives what blending it once gives. That
// block is read before anything of the row is written, so that no read waits on a write it
// half overlaps. Needs width >= the block's size.
template <class Block>
void blockRows(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch, int width, int height,
               uint8_t key) {
  constexpr int N = sizeof(Block);
  const Block keys = Block{} + key;
  for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
    auto blended = [&](int i) {
      Block source, target;
      std::memcpy(&source, from + i, N);
      std::memcpy(&target, to + i, N);
      const auto transparent = reinterpret_cast<Block>(source == keys);
      return (target & transparent) | (source & ~transparent);
    };
    const Block last = blended(width - N);
    for (int i = 0; i + N <= width; i += N) {
      const Block block = blended(i);
      std::memcpy(to + i, &block, N);
    }
    if (width % N != 0) std::memcpy(to + width - N, &last, N);
  }
}

}  // namespace

void CopyKeyedRows(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch, int width,
                   int height, uint8_t key) {
  if (width >= 16) return blockRows<Pixels16>(to, toPitch, from, fromPitch, width, height, key);
  if (width >= 8) return blockRows<Pixels8>(to, toPitch, from, fromPitch, width, height, key);
  for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
    for (int i = 0; i < width; ++i) to[i] = from[i] != key ? from[i] : to[i];
  }
}

}  // namespace tw::platform
