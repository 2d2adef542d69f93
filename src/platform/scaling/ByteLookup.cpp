// SPDX-License-Identifier: GPL-3.0-or-later
// Colouring a frame row 64 pixels at a time: each of a pixel's four bytes is looked up in its
// plane of the colour table, held in four registers, two byte lookups and a blend for 256
// entries. Every pixel of the frame goes through here once a frame, so this is a good part of
// the scaler's reckoning, the rest being the widening and the mixes it shares with AVX2.
#include "platform/scaling/ScalerKernels.h"
#include "platform/video/Colouring.h"

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TW_BYTE_LOOKUP 1
#endif

namespace tw::platform {

#ifdef TW_BYTE_LOOKUP

namespace {

constexpr int kStep = 64;

bool runsHere() {
  return Avx2Kernels().runsHere() && __builtin_cpu_supports("avx512f") &&
         __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vbmi");
}

#define TW_AVX512 __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// The byte of one plane for each of 64 indices: the low half of the plane answers the indices
// under 128, the high half the others.
TW_AVX512 inline __m512i lookUp(__m512i indices, __mmask64 high, const uint8_t* plane) {
  const __m512i low =
      _mm512_permutex2var_epi8(_mm512_loadu_si512(plane), indices, _mm512_loadu_si512(plane + 64));
  const __m512i upper = _mm512_permutex2var_epi8(_mm512_loadu_si512(plane + 128), indices,
                                                 _mm512_loadu_si512(plane + 192));
  return _mm512_mask_blend_epi8(high, low, upper);
}

// Where each of 64 pixels is read from so that the unpacking below, which works within each
// 16-byte quarter of the register, puts the pixels out in order: bytes 4 k to 4 k + 3 of
// quarter q come out as pixels 16 k + 4 q to 16 k + 4 q + 3.
constexpr std::array<uint8_t, kStep> kReadOrder = [] {
  std::array<uint8_t, kStep> order{};
  for (int quarter = 0; quarter < 4; ++quarter) {
    for (int k = 0; k < 4; ++k) {
      for (int j = 0; j < 4; ++j) order[16 * quarter + 4 * k + j] = 16 * k + 4 * quarter + j;
    }
  }
  return order;
}();

TW_AVX512 void colourRow(const uint8_t* indices, const ColourTable& colours, int count,
                         uint32_t* out) {
  const __m512i order = _mm512_loadu_si512(kReadOrder.data());
  const auto& planes = colours.planes;
  int i = 0;
  for (; i + kStep <= count; i += kStep) {
    // Masked, but for no pixel: the plain form leaves GCC 12 warning of an unset register.
    const __m512i at =
        _mm512_maskz_permutexvar_epi8(~__mmask64{0}, order, _mm512_loadu_si512(indices + i));
    const __mmask64 high = _mm512_movepi8_mask(at);
    const __m512i blue = lookUp(at, high, planes[0].data());
    const __m512i green = lookUp(at, high, planes[1].data());
    const __m512i red = lookUp(at, high, planes[2].data());
    const __m512i fourth = lookUp(at, high, planes[3].data());
    const __m512i lowPairs = _mm512_unpacklo_epi8(blue, green);
    const __m512i highPairs = _mm512_unpackhi_epi8(blue, green);
    const __m512i lowTops = _mm512_unpacklo_epi8(red, fourth);
    const __m512i highTops = _mm512_unpackhi_epi8(red, fourth);
    _mm512_storeu_si512(out + i, _mm512_unpacklo_epi16(lowPairs, lowTops));
    _mm512_storeu_si512(out + i + 16, _mm512_unpackhi_epi16(lowPairs, lowTops));
    _mm512_storeu_si512(out + i + 32, _mm512_unpacklo_epi16(highPairs, highTops));
    _mm512_storeu_si512(out + i + 48, _mm512_unpackhi_epi16(highPairs, highTops));
  }
  ColourRow(indices + i, colours.lookup, count - i, out + i);
}

}  // namespace

const ScalerKernels& Avx512Kernels() {
  static const ScalerKernels set = [] {
    ScalerKernels kernels = Avx2Kernels();
    kernels.name = "AVX512";
    kernels.runsHere = runsHere;
    kernels.colourRow = colourRow;
    return kernels;
  }();
  return set;
}

#else

// Never chosen: AVX2's set, itself the portable loops here, stands in for it.
const ScalerKernels& Avx512Kernels() {
  static const ScalerKernels set = [] {
    ScalerKernels kernels = Avx2Kernels();
    kernels.name = "AVX512";
    return kernels;
  }();
  return set;
}

#endif

}  // namespace tw::platform
