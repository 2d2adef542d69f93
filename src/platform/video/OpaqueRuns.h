// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a colour-keyed picture has something to draw. About half of a sprite frame is
// transparent margin: its opaque runs are copied as they are, with no test per pixel and no
// read of what lies under them, and the margins are not visited at all.

#include <cstdint>
#include <vector>

namespace tw::platform {

// Row by row, left to right, with nothing between the runs of a row: a blit is one pass over
// one list.
struct OpaqueRun {
  // From the picture's top left corner. A keyed run holds transparent pixels too and is drawn
  // by the keyed copy: where the opaque pixels come in many short pieces, one keyed run over
  // the row costs less than a copy per piece.
  uint16_t row = 0, begin = 0, length = 0;
  bool keyed = false;
};
using OpaqueRuns = std::vector<OpaqueRun>;

// Pictures wider or taller than this keep the keyed copy of whole rows.
constexpr int kMaxRunsSize = 65535;

// The runs of a width x height picture (rows `pitch` bytes apart) whose pixels equal to `key`
// are transparent.
OpaqueRuns FindOpaqueRuns(const uint8_t* pixels, int pitch, int width, int height, uint8_t key);

// Draws the picture `runs` was made for: the same result as the keyed copy of its rows.
// Source and destination must not overlap.
void CopyOpaqueRuns(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch,
                    const OpaqueRuns& runs, uint8_t key);

}  // namespace tw::platform
