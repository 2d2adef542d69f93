// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A row of the 8-bit frame as 0x00RRGGBB pixels, each through the palette's lookup: every
// pixel of every shown frame goes through here, in the window as in full screen.

#include <array>
#include <cstdint>

namespace tw::platform {

// out[i] = lookup[indices[i]] for `count` pixels.
inline void ColourRow(const uint8_t* __restrict indices, const std::array<uint32_t, 256>& lookup,
                      int count, uint32_t* __restrict out) {
  // Unrolled, the lookups of neighbouring pixels overlap.
#pragma GCC unroll 8
  for (int i = 0; i < count; ++i) out[i] = lookup[indices[i]];
}

}  // namespace tw::platform
