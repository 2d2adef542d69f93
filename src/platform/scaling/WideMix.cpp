// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scaling/WideMix.h"
#include "platform/scaling/ScalerKernels.h"

#include <algorithm>

#include "platform/video/Colouring.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TW_WIDE_MIX 1
#endif

namespace tw::platform::wide {

// AVX2's byte unpacking works within each 16-byte half of the register: the "low" lanes are
// bytes 0-7 and 16-23, the "high" ones 8-15 and 24-31.
void SetWeights(ColumnBlock& block, const std::array<int, kBlock>& weights) {
  block.mixes = false;
  for (int high = 0; high < 2; ++high) {
    for (int lane = 0; lane < 16; ++lane) {
      const int byte = (lane / 8) * 16 + high * 8 + lane % 8;
      const int weight = weights[byte / 4];
      // Doubled, as the mix multiplies it with the difference times 128 (see mix below).
      block.weights[high * 16 + lane] = static_cast<uint16_t>(2 * weight);
      block.mixes = block.mixes || weight;
    }
  }
}

#ifdef TW_WIDE_MIX

namespace {

bool hasAvx2() {
  return __builtin_cpu_supports("avx2");
}

// a + floor((b - a) * w / 256) for 16 bytes widened to 16 bits: the difference times 128 and
// the weight times 2 multiply to (b - a) * w * 256, whose upper 16 bits are the floor wanted;
// both factors fit 16 signed bits.
__attribute__((target("avx2"))) inline __m256i mixLanes(__m256i a, __m256i b, __m256i weights2) {
  const __m256i step = _mm256_mulhi_epi16(_mm256_slli_epi16(_mm256_sub_epi16(b, a), 7), weights2);
  return _mm256_add_epi16(a, step);
}

__attribute__((target("avx2"))) inline __m256i mix(__m256i a, __m256i b, __m256i low2,
                                                   __m256i high2) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i low = mixLanes(_mm256_unpacklo_epi8(a, zero), _mm256_unpacklo_epi8(b, zero), low2);
  const __m256i high =
      mixLanes(_mm256_unpackhi_epi8(a, zero), _mm256_unpackhi_epi8(b, zero), high2);
  return _mm256_packus_epi16(low, high);
}

__attribute__((target("avx2"))) inline __m256i load(const void* from) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(from));
}

// Eight frame pixel places, a byte each, as the eight lanes of a permutation.
__attribute__((target("avx2"))) inline __m256i places(const std::array<uint8_t, kBlock>& bytes) {
  return _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bytes.data())));
}

__attribute__((target("avx2"))) inline __m256i widenBlock(const uint32_t* colours,
                                                          const ColumnBlock& block) {
  const __m256i near = load(colours + block.base);
  const __m256i left = _mm256_permutevar8x32_epi32(near, places(block.left));
  if (!block.mixes) return left;
  const __m256i right = _mm256_permutevar8x32_epi32(near, places(block.right));
  return mix(left, right, load(block.weights.data()), load(block.weights.data() + 16));
}

uint32_t mixPixel(uint32_t a, uint32_t b, int weight) {
  uint32_t pixel = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const uint32_t x = a >> shift & 0xFF, y = b >> shift & 0xFF;
    pixel |= ((x * (256 - weight) + y * weight) >> 8) << shift;
  }
  return pixel;
}

// Pixels before `to` reaches a 32-byte boundary, which streamed stores need, at most `count`.
int pixelsToBoundary(const uint32_t* to, int count) {
  const auto address = reinterpret_cast<uintptr_t>(to);
  return std::min(count, static_cast<int>((32 - address % 32) % 32 / sizeof(uint32_t)));
}

// The screen's rows are written straight to memory, past the caches: they are read next by the
// display server, not by the game, and a full screen of them would only push everything else
// out. The fence at the end makes them visible before the picture is handed over.

__attribute__((target("avx2"))) void copyRow(uint32_t* to, const uint32_t* from, int count);

// A box narrower than the frame has blocks over more than eight frame pixels: one at a time.
// Screen rows on 32-byte boundaries (the usual full screen's) are streamed block by block, the
// copies beside the widened row's own; others are copied after.
__attribute__((target("avx2"))) void widen(const uint32_t* colours, ColumnPlan& columns,
                                           uint32_t* out, uint32_t* screen,
                                           const RowCopies& copies) {
  if (columns.blocks.empty()) {
    PortableKernels().widen(colours, columns, out, screen, copies);
    return;
  }
  const int count = static_cast<int>(columns.firsts.size());
  bool streamed = screen && pixelsToBoundary(screen, count) == 0;
  for (int c = 0; c < copies.count; ++c) {
    streamed = streamed && pixelsToBoundary(copies.to[c], count) == 0;
  }
  const int whole = streamed ? count / kBlock : 0;
  const ColumnBlock* block = columns.blocks.data();
  uint32_t* const kept = out;
  for (int i = 0; i < whole; ++i, ++block, out += kBlock) {
    const __m256i pixels = widenBlock(colours, *block);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), pixels);
    const int at = i * kBlock;
    _mm256_stream_si256(reinterpret_cast<__m256i*>(screen + at), pixels);
    for (int c = 0; c < copies.count; ++c) {
      _mm256_stream_si256(reinterpret_cast<__m256i*>(copies.to[c] + at), load(copies.from + at));
    }
  }
  for (const ColumnBlock* end = block + (columns.blocks.size() - whole); block != end;
       ++block, out += kBlock) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), widenBlock(colours, *block));
  }
  const int done = whole * kBlock;
  for (int c = 0; c < copies.count; ++c) {
    copyRow(copies.to[c] + done, copies.from + done, count - done);
  }
  if (screen) copyRow(screen + done, kept + done, count - done);
}

__attribute__((target("avx2"))) void mixRows(uint32_t* to, const uint32_t* upper,
                                             const uint32_t* lower, int weight, int count) {
  const __m256i weight2 = _mm256_set1_epi16(static_cast<short>(2 * weight));
  int i = 0;
  for (const int head = pixelsToBoundary(to, count); i < head; ++i) {
    to[i] = mixPixel(upper[i], lower[i], weight);
  }
  for (; i + kBlock <= count; i += kBlock) {
    _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i),
                        mix(load(upper + i), load(lower + i), weight2, weight2));
  }
  for (; i < count; ++i) to[i] = mixPixel(upper[i], lower[i], weight);
}

__attribute__((target("avx2"))) void copyRow(uint32_t* to, const uint32_t* from, int count) {
  int i = 0;
  for (const int head = pixelsToBoundary(to, count); i < head; ++i) to[i] = from[i];
  for (; i + kBlock <= count; i += kBlock) {
    _mm256_stream_si256(reinterpret_cast<__m256i*>(to + i), load(from + i));
  }
  for (; i < count; ++i) to[i] = from[i];
}

void finish() {
  _mm_sfence();
}

// AVX2's gathers are slower here than one lookup at a time.
void colourRow(const uint8_t* indices, const ColourTable& colours, int count, uint32_t* out) {
  ColourRow(indices, colours.lookup, count, out);
}

constexpr ScalerKernels kAvx2{"AVX2", hasAvx2, colourRow, widen, mixRows, copyRow, finish};

}  // namespace

#endif

}  // namespace tw::platform::wide

namespace tw::platform {

#ifdef TW_WIDE_MIX

const ScalerKernels& Avx2Kernels() {
  return wide::kAvx2;
}

#else

namespace {

bool never() {
  return false;
}

// Never chosen: the portable loops stand in for it.
const ScalerKernels kAvx2{"AVX2",
                          never,
                          PortableKernels().colourRow,
                          PortableKernels().widen,
                          PortableKernels().mixRows,
                          PortableKernels().copyRow,
                          PortableKernels().finish};

}  // namespace

const ScalerKernels& Avx2Kernels() {
  return kAvx2;
}

#endif

}  // namespace tw::platform
