// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Colouring.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Turns palette indices into 32-bit pixels, sixteen per step when the processor has AVX-512F. The
// choice is made while running, so a single x86 build serves processors with and without those
// instructions. ColourRowOneAtATime takes what the wide loop leaves, or the whole row.
#define TW_WIDE_COLOURS 1
#endif

namespace tw::platform {

#ifdef TW_WIDE_COLOURS

namespace {

bool sixteenAtATime() {
  // Asked of the processor on the first call only; later rows read the kept answer.
  static const bool available = __builtin_cpu_supports("avx512f");
  return available;
}

// Sixteen pixels: each pair of colour registers holds 32 colours, picked by an index's low five
// bits; its three high bits then choose among the eight pairs' picks.
__attribute__((target("avx512f"))) void colourSixteens(const uint8_t* indices,
                                                       const uint32_t* lookup, int count,
                                                       uint32_t* out) {
  __m512i colours[16];
  // Register i holds colours 16 * i to 16 * i + 15, so the table must have all 256 entries.
  for (int i = 0; i < 16; ++i) colours[i] = _mm512_loadu_si512(lookup + 16 * i);
  const __m512i bit5 = _mm512_set1_epi32(32), bit6 = _mm512_set1_epi32(64),
                bit7 = _mm512_set1_epi32(128);
  for (int x = 0; x + 16 <= count; x += 16) {
    // Masked with every lane on: GCC's unmasked form reads an undefined register.
    const __m512i index = _mm512_maskz_cvtepu8_epi32(
        0xFFFF, _mm_loadu_si128(reinterpret_cast<const __m128i*>(indices + x)));
    __m512i picks[8];
    for (int pair = 0; pair < 8; ++pair) {
      // Bit 4 of an index picks the register of the pair and bits 0 to 3 the lane; higher bits are
      // ignored here.
      picks[pair] = _mm512_permutex2var_epi32(colours[2 * pair], index, colours[2 * pair + 1]);
    }
    const __mmask16 high5 = _mm512_test_epi32_mask(index, bit5);
    const __mmask16 high6 = _mm512_test_epi32_mask(index, bit6);
    const __mmask16 high7 = _mm512_test_epi32_mask(index, bit7);
    // Each round halves the candidates. Index 200 is 128 + 64 + 8: picks[6] keeps its own colour,
    // picks[4] takes it from picks[6], and the store takes picks[4].
    for (int pair = 0; pair < 8; pair += 2) {
      picks[pair] = _mm512_mask_mov_epi32(picks[pair], high5, picks[pair + 1]);
    }
    for (int pair = 0; pair < 8; pair += 4) {
      picks[pair] = _mm512_mask_mov_epi32(picks[pair], high6, picks[pair + 2]);
    }
    _mm512_storeu_si512(out + x, _mm512_mask_mov_epi32(picks[0], high7, picks[4]));
  }
}

}  // namespace

void ColourRow(const uint8_t* indices, const std::array<uint32_t, 256>& lookup, int count,
               uint32_t* out) {
  int done = 0;
  if (sixteenAtATime()) {
    colourSixteens(indices, lookup.data(), count, out);
    // Of 35 pixels, 32 are done wide and 3 remain.
    done = count / 16 * 16;
  }
  ColourRowOneAtATime(indices + done, lookup, count - done, out + done);
}

#else

void ColourRow(const uint8_t* indices, const std::array<uint32_t, 256>& lookup, int count,
               uint32_t* out) {
  ColourRowOneAtATime(indices, lookup, count, out);
}

#endif

}  // namespace tw::platform
