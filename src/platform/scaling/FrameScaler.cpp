// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scaling/FrameScaler.h"

#include <algorithm>

namespace tw::platform {

FrameScaler::FrameScaler(Scaling scaling, int frameWidth, int frameHeight, int boxWidth,
                         int boxHeight, const ScalerKernels& kernels)
    : kernels_(&kernels) {
  const int factor = SharpFactor(frameWidth, frameHeight, boxWidth, boxHeight);
  columns_ = PlanColumns(Taps(scaling, frameWidth, boxWidth, factor));
  rows_ = Taps(scaling, frameHeight, boxHeight, factor);
  shownAs_.assign(static_cast<size_t>(frameHeight), -1);
  for (int y = boxHeight - 1; y >= 0; --y) {
    if (!rows_[y].weight) shownAs_[rows_[y].first] = y;
  }
  // A block reads eight colours from its first frame pixel on, the last one's too.
  coloured_.assign(static_cast<size_t>(frameWidth) + wide::kBlock, 0);
  // Blocks write whole eights.
  const size_t blocks = (static_cast<size_t>(boxWidth) + wide::kBlock - 1) / wide::kBlock;
  for (auto& row : kept_) row.assign(blocks * wide::kBlock, 0);
}

const uint32_t* FrameScaler::widened(const Surface& frame, int y, uint8_t* target, int pitch) {
  const int slot = y & 1;
  uint32_t* out = kept_[slot].data();
  if (keptRow_[slot] == y) return out;
  keptRow_[slot] = y;
  const int shownAs = shownAs_[y];
  auto* screen =
      shownAs < 0 ? nullptr
                  : reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(shownAs) * pitch);
  const int width = frame.width;
  kernels_->colourRow(frame.Row(y), colours_, width, coloured_.data());
  // The last pixel's right neighbour is never mixed in (its weight is 0) but is read.
  std::fill(coloured_.begin() + width, coloured_.end(), coloured_[width - 1]);
  if (copies_.from == out) copyNow();
  kernels_->widen(coloured_.data(), columns_, out, screen, copies_);
  copies_.count = 0;
  return out;
}

void FrameScaler::copyLater(uint32_t* row, const uint32_t* from) {
  if (copies_.count && (copies_.from != from || copies_.count == RowCopies::kMost)) copyNow();
  copies_.from = from;
  copies_.to[copies_.count++] = row;
}

void FrameScaler::copyNow() {
  for (int c = 0; c < copies_.count; ++c) {
    kernels_->copyRow(copies_.to[c], copies_.from, BoxWidth());
  }
  copies_.count = 0;
}

void FrameScaler::Scale(const Surface& frame, const std::array<uint32_t, 256>& lookup, void* pixels,
                        int pitch) {
  // Rows widened for another frame are stale.
  keptRow_ = {-1, -1};
  copies_.count = 0;
  colours_.Set(lookup);
  const int boxWidth = BoxWidth();
  auto* target = static_cast<uint8_t*>(pixels);
  for (int y = 0; y < BoxHeight(); ++y) {
    auto* row = reinterpret_cast<uint32_t*>(target + static_cast<ptrdiff_t>(y) * pitch);
    const Tap tap = rows_[y];
    // Each frame row is widened once, straight into the first box row that copies it, which
    // may come after the mix that needed it first.
    const uint32_t* upper = widened(frame, tap.first, target, pitch);
    if (!tap.weight) {
      if (shownAs_[tap.first] != y) copyLater(row, upper);
    } else {
      kernels_->mixRows(row, upper, widened(frame, tap.first + 1, target, pitch), tap.weight,
                        boxWidth);
    }
  }
  copyNow();
  kernels_->finish();
}

}  // namespace tw::platform
