#include "platform/KeyedRow.h"

#include <cstring>

namespace tw::platform {

namespace {

// Blocks of pixels loaded and stored whole: the compiler's generic vectors, which become SSE
// or NEON registers.
typedef uint8_t Pixels8 __attribute__((vector_size(8)));
typedef uint8_t Pixels16 __attribute__((vector_size(16)));

// A row a block at a time. The pixels a row leaves over are done as one more block that
// overlaps the one before it: blending a pixel twice gives what blending it once gives. That
// block is read before anything of the row is written, so that no read waits on a write it
// half overlaps. Needs width >= the block's size.
template <class Block>
void blockRow(uint8_t* to, const uint8_t* from, int width, uint8_t key) {
  constexpr int N = sizeof(Block);
  const Block keys = Block{} + key;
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

}  // namespace

void CopyKeyedRow(uint8_t* to, const uint8_t* from, int width, uint8_t key) {
  if (width >= 16) return blockRow<Pixels16>(to, from, width, key);
  if (width >= 8) return blockRow<Pixels8>(to, from, width, key);
  for (int i = 0; i < width; ++i) to[i] = from[i] != key ? from[i] : to[i];
}

}  // namespace tw::platform
