// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of the 8-bit frame as 0x00RRGGBB pixels, each through the palette's lookup: every
// pixel of every shown frame goes through here, in the window as in full screen. On
// processors with AVX-512 the 256 colours sit in sixteen registers and sixteen pixels are
// picked at once, about twice as fast as one load per pixel.

#include <array>
#include <cstdint>

namespace tw::platform {

// out[i] = lookup[indices[i]] for `count` pixels, sixteen at a time where the processor can.
void ColourRow(const uint8_t* indices, const std::array<uint32_t, 256>& lookup, int count,
               uint32_t* out);

// The same, one pixel at a time on any processor.
inline void ColourRowOneAtATime(const uint8_t* __restrict indices,
                                const std::array<uint32_t, 256>& lookup, int count,
                                uint32_t* __restrict out) {
  // Unrolled, the lookups of neighbouring pixels overlap.
#pragma GCC unroll 8
  for (int i = 0; i < count; ++i) out[i] = lookup[indices[i]];
}

}  // namespace tw::platform
