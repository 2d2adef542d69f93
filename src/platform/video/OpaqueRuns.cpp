// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video/OpaqueRuns.h"

#include <cstddef>
#include <cstring>

#include "platform/video/KeyedRows.h"

namespace tw::platform {

namespace {

// A keyed copy handles this many pixels for about the price of one run's copy.
constexpr int kKeyedBlock = 16;

// The two pieces of a short run may overlap: the second writes some pixels again, with the
// same values.
template <int N>
void copyPiece(uint8_t* to, const uint8_t* from) {
  uint8_t piece[N];
  std::memcpy(piece, from, N);
  std::memcpy(to, piece, N);
}

// Every length is covered by two pieces of one size that may overlap, with whole blocks
// between them when the run is longer than two blocks.
void copyRun(uint8_t* to, const uint8_t* from, int n) {
  if (n >= 16) {
    copyPiece<16>(to, from);
    for (int i = 16; i < n - 16; i += 16) copyPiece<16>(to + i, from + i);
    copyPiece<16>(to + n - 16, from + n - 16);
  } else if (n >= 8) {
    copyPiece<8>(to, from);
    copyPiece<8>(to + n - 8, from + n - 8);
  } else if (n >= 4) {
    copyPiece<4>(to, from);
    copyPiece<4>(to + n - 4, from + n - 4);
  } else {
    to[0] = from[0];
    to[n / 2] = from[n / 2];
    to[n - 1] = from[n - 1];
  }
}

}  // namespace

OpaqueRuns FindOpaqueRuns(const uint8_t* pixels, int pitch, int width, int height, uint8_t key) {
  OpaqueRuns runs;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = pixels + static_cast<size_t>(y) * pitch;
    const size_t first = runs.size();
    for (int x = 0; x < width;) {
      if (row[x] == key) {
        ++x;
        continue;
      }
      const int begin = x;
      while (x < width && row[x] != key) ++x;
      runs.push_back({static_cast<uint16_t>(y), static_cast<uint16_t>(begin),
                      static_cast<uint16_t>(x - begin)});
    }
    const size_t count = runs.size() - first;
    if (count < 2) continue;
    const int begin = runs[first].begin;
    const int end = runs.back().begin + runs.back().length;
    if (static_cast<int>(count) * kKeyedBlock > end - begin) {
      runs.resize(first);
      runs.push_back({static_cast<uint16_t>(y), static_cast<uint16_t>(begin),
                      static_cast<uint16_t>(end - begin), true});
    }
  }
  return runs;
}

void CopyOpaqueRuns(uint8_t* to, int toPitch, const uint8_t* from, int fromPitch,
                    const OpaqueRuns& runs, uint8_t key) {
  for (const OpaqueRun& run : runs) {
    uint8_t* target = to + static_cast<ptrdiff_t>(run.row) * toPitch + run.begin;
    const uint8_t* source = from + static_cast<ptrdiff_t>(run.row) * fromPitch + run.begin;
    if (run.keyed) {
      CopyKeyedRows(target, 0, source, 0, run.length, 1, key);
    } else {
      copyRun(target, source, run.length);
    }
  }
}

}  // namespace tw::platform
