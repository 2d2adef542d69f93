#pragma once
// The inner loop of every colour-keyed blit, which draws every sprite of the play screen.

#include <cstdint>

namespace tw::platform {

// Copies `width` pixels from `from` to `to`, leaving the pixels where the source equals `key`.
// The two rows must not overlap.
void CopyKeyedRow(uint8_t* to, const uint8_t* from, int width, uint8_t key);

}  // namespace tw::platform
