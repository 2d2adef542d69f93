// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a colour-keyed picture has something to draw: per row, the stretches of columns that
// hold opaque pixels. About half of an enemy frame is transparent margin; a blit that copies
// only these stretches skips it, and draws exactly what the keyed copy of the whole row draws.

#include <cstdint>
#include <vector>

namespace tw::platform {

struct OpaqueRuns {
  struct Run {
    int begin = 0, end = 0;  // columns; end is exclusive
  };
  int width = 0, height = 0;
  uint8_t key = 0;
  std::vector<uint32_t>
      rowStart;  // height + 1 entries: row y's runs are [rowStart[y], rowStart[y + 1])
  std::vector<Run> runs;

  // Made for a picture of this size and key (a table left empty or made for another key is
  // not used).
  bool Fits(int w, int h, uint8_t k) const {
    return !rowStart.empty() && width == w && height == h && key == k;
  }
};

// The runs of a width x height picture (rows `width` bytes apart) whose pixels equal to `key`
// are transparent. Transparent gaps shorter than a few pixels stay inside a run: the keyed copy
// goes through them sooner than it would start another run.
OpaqueRuns FindOpaqueRuns(const uint8_t* pixels, int width, int height, uint8_t key);

// Copies `height` rows of the columns [left, right) of `from` (rows `fromPitch` bytes apart,
// the first row being row `top` of the picture `runs` was made for) to `to`, leaving the
// pixels equal to the key: the same result as CopyKeyedRows over the whole rectangle.
void CopyOpaqueRuns(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch,
                    const OpaqueRuns& runs, int left, int right, int top, int height);

}  // namespace tw::platform
