// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/OpaqueRuns.h"

#include <algorithm>

#include "platform/KeyedRows.h"

namespace tw::platform {

namespace {
// Two runs closer than this are one: a block of the keyed copy is 16 pixels.
constexpr int kMergeGap = 16;
}  // namespace

OpaqueRuns FindOpaqueRuns(const uint8_t* pixels, int width, int height, uint8_t key) {
  OpaqueRuns table;
  table.width = width;
  table.height = height;
  table.key = key;
  table.rowStart.reserve(static_cast<size_t>(height) + 1);
  for (int y = 0; y < height; ++y) {
    table.rowStart.push_back(static_cast<uint32_t>(table.runs.size()));
    const uint8_t* row = pixels + static_cast<size_t>(y) * width;
    const size_t firstOfRow = table.runs.size();
    for (int x = 0; x < width;) {
      if (row[x] == key) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < width && row[x] != key) ++x;
      if (table.runs.size() > firstOfRow && begin - table.runs.back().end < kMergeGap) {
        table.runs.back().end = x;
      } else {
        table.runs.push_back({begin, x});
      }
    }
  }
  table.rowStart.push_back(static_cast<uint32_t>(table.runs.size()));
  return table;
}

void CopyOpaqueRuns(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch,
                    const OpaqueRuns& runs, int left, int right, int top, int height) {
  using Run = OpaqueRuns::Run;
  for (int row = 0; row < height; ++row, to += toPitch, from += fromPitch) {
    const int y = top + row;
    const Run* run = runs.runs.data() + runs.rowStart[y];
    const Run* end = runs.runs.data() + runs.rowStart[y + 1];
    run = std::partition_point(run, end, [left](const Run& r) { return r.end <= left; });
    for (; run != end && run->begin < right; ++run) {
      const int begin = std::max(run->begin, left);
      const int stop = std::min(run->end, right);
      CopyKeyedRows(to + (begin - left), toPitch, from + (begin - left), fromPitch, stop - begin, 1,
                    runs.key);
    }
  }
}

}  // namespace tw::platform
