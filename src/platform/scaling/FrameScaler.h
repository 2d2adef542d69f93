// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the 8-bit frame into the 32-bit pixels of its letterbox in one pass: each frame row is
// coloured and widened once into a row the scaler keeps (it stays in the cache) and, in the same
// pass, into the first screen row that shows it as it is; every other screen row is a copy of a
// kept row or a mix of two neighbours. Nothing outside the box is written and no second
// full-size picture is made.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/scaling/ScalerKernels.h"
#include "platform/scaling/Scaling.h"
#include "platform/video/Surface.h"

namespace tw::platform {

class FrameScaler {
 public:
  FrameScaler() = default;
  FrameScaler(Scaling scaling, int frameWidth, int frameHeight, int boxWidth, int boxHeight,
              const ScalerKernels& kernels = FastestKernels());

  int BoxWidth() const { return static_cast<int>(columns_.firsts.size()); }
  int BoxHeight() const { return static_cast<int>(rows_.size()); }

  // Writes the box's pixels (0x00RRGGBB, rows `pitch` bytes apart) for `frame` seen through
  // `lookup` (a frame pixel's value as a screen pixel).
  void Scale(const Surface& frame, const std::array<uint32_t, 256>& lookup, void* pixels,
             int pitch);

 private:
  // The widened row of frame row `y`: one of the last two widened, or widened now, when the
  // first box row that shows it as it is (in `target`, rows `pitch` bytes apart) takes its
  // pixels in the same pass.
  const uint32_t* widened(const Surface& frame, int y, uint8_t* target, int pitch);
  // Box row `row` shows the widened row `from` as it is: copied during the next widening, or
  // sooner when `from` is about to be widened over or the copies are many.
  void copyLater(uint32_t* row, const uint32_t* from);
  void copyNow();

  const ScalerKernels* kernels_ = &PortableKernels();
  ColumnPlan columns_;
  std::vector<Tap> rows_;
  std::vector<int> shownAs_;                   // each frame row's first box row that copies it,
                                               // or -1
  ColourTable colours_;                        // the frame's, as Scale was given them
  std::vector<uint32_t> coloured_;             // one frame row's pixels, and a few more
  std::array<std::vector<uint32_t>, 2> kept_;  // widened rows, by the frame row's parity
  std::array<int, 2> keptRow_{-1, -1};         // the frame rows last widened, by parity
  RowCopies copies_;                           // box rows still to copy
};

}  // namespace tw::platform
