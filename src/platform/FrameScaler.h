// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the 8-bit frame into the 32-bit pixels of its letterbox in one pass: each frame row is
// coloured and widened once, and each screen row is a copy of a widened row or a mix of two
// neighbours. Nothing outside the box is written and no second full-size picture is made.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Scaling.h"
#include "platform/Surface.h"
#include "platform/WideMix.h"

namespace tw::platform {

class FrameScaler {
 public:
  // Eight pixels at a time where the processor can (the same pixels, faster), or one at a time.
  enum class Loops { Fastest, OnePixelAtATime };

  FrameScaler() = default;
  FrameScaler(Scaling scaling, int frameWidth, int frameHeight, int boxWidth, int boxHeight,
              Loops loops = Loops::Fastest);

  int BoxWidth() const { return static_cast<int>(columns_.size()); }
  int BoxHeight() const { return static_cast<int>(rows_.size()); }

  // Writes the box's pixels (0x00RRGGBB, rows `pitch` bytes apart) for `frame` seen through
  // `lookup` (a frame pixel's value as a screen pixel).
  void Scale(const Surface& frame, const std::array<uint32_t, 256>& lookup, void* pixels,
             int pitch);

 private:
  // The widened row of frame row `y`: one of the last two widened, or widened now into `into`
  // (its screen row in the box) or, without one, into a row of the scaler's own.
  const uint32_t* widened(const Surface& frame, const std::array<uint32_t, 256>& lookup, int y,
                          uint32_t* into);
  // The columns as blocks of eight; false when a block lies over more frame pixels than eight
  // (a box narrower than the frame), which only the one-pixel loops handle.
  bool planBlocks();

  std::vector<Tap> columns_, rows_;
  std::vector<uint32_t> coloured_;             // one frame row's pixels, and a few more
  std::vector<uint32_t> right_;                // each column's right-hand frame pixel
  std::vector<int> columnFirsts_;              // each column's left frame pixel
  std::vector<uint16_t> columnWeights_;        // each column's weight, once per byte of a pixel
  bool columnsMix_ = false;                    // some column mixes two frame pixels
  std::vector<wide::ColumnBlock> blocks_;      // the columns eight at a time
  bool fastest_ = true;                        // the processor's fastest loops are used
  bool wide_ = false;                          // blocks_ are used
  std::array<std::vector<uint32_t>, 2> kept_;  // widened rows, by the frame row's parity
  std::array<int, 2> keptRow_{-1, -1};         // the frame rows last widened, by parity
  std::array<const uint32_t*, 2> keptAt_{};    // where they were widened to
  std::vector<int> homes_;                     // each frame row's first unmixed screen row, or -1
};

}  // namespace tw::platform
