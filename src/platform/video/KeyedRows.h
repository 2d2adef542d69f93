// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The inner loop of every colour-keyed blit, which draws every sprite of the play screen.

#include <cstdint>

namespace tw::platform {

// Copies `height` rows of `width` pixels, rows `fromPitch` and `toPitch` bytes apart, leaving
// the pixels where the source equals `key`. Source and destination must not overlap.
void CopyKeyedRows(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch, int width,
                   int height, uint8_t key);

}  // namespace tw::platform
