// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scaling/Scaling.h"

#include <algorithm>
#include <cstdint>

namespace tw::platform {

namespace {

// floor(a / b) for b > 0 and any a.
int64_t floorDiv(int64_t a, int64_t b) {
  return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// A sample at position numerator / denominator in pixels of a `size`-long line (0 is the
// centre of pixel 0), mixed between its two neighbours; `unit` pixels of the line make one
// frame pixel (the whole enlargement), so neighbours inside one frame pixel do not mix.
Tap sampleAt(int64_t numerator, int64_t denominator, int64_t size, int unit) {
  const int64_t low = floorDiv(numerator, denominator);
  if (low < 0) return {0, 0};
  if (low >= size - 1) return {static_cast<int>((size - 1) / unit), 0};
  const int64_t rest = numerator - low * denominator;
  const int first = static_cast<int>(low / unit);
  if (static_cast<int>((low + 1) / unit) == first) return {first, 0};
  // Rounded to 1/256; a weight that rounds to a whole pixel takes that pixel alone.
  const int weight = static_cast<int>((rest * 256 + denominator / 2) / denominator);
  if (weight >= 256) return {first + 1, 0};
  return {first, weight};
}

}  // namespace

Rect Letterbox(int frameWidth, int frameHeight, int outputWidth, int outputHeight) {
  int width = outputWidth, height = outputHeight;
  if (int64_t{outputWidth} * frameHeight > int64_t{outputHeight} * frameWidth) {
    width = static_cast<int>((int64_t{outputHeight} * frameWidth + frameHeight / 2) / frameHeight);
  } else {
    height = static_cast<int>((int64_t{outputWidth} * frameHeight + frameWidth / 2) / frameWidth);
  }
  width = std::max(width, 1);
  height = std::max(height, 1);
  const int left = (outputWidth - width) / 2, top = (outputHeight - height) / 2;
  return {left, top, left + width, top + height};
}

int SharpFactor(int frameWidth, int frameHeight, int boxWidth, int boxHeight) {
  const int across = (boxWidth + frameWidth - 1) / frameWidth;
  const int down = (boxHeight + frameHeight - 1) / frameHeight;
  return std::max({across, down, 1});
}

std::vector<Tap> Taps(Scaling scaling, int frameSize, int boxSize, int factor) {
  std::vector<Tap> taps(static_cast<size_t>(boxSize));
  for (int p = 0; p < boxSize; ++p) {
    switch (scaling) {
      case Scaling::Nearest:
        taps[p] = {FramePixelUnder(p, frameSize, boxSize), 0};
        break;
      case Scaling::Smooth:
        // Centre of box pixel p, in frame pixels: (p + 1/2) * frame / box - 1/2.
        taps[p] = sampleAt((2 * int64_t{p} + 1) * frameSize - boxSize, 2 * int64_t{boxSize},
                           frameSize, 1);
        break;
      case Scaling::Sharp: {
        // The same in pixels of the frame enlarged `factor` times.
        const int64_t enlarged = int64_t{frameSize} * factor;
        taps[p] = sampleAt((2 * int64_t{p} + 1) * enlarged - boxSize, 2 * int64_t{boxSize},
                           enlarged, factor);
        break;
      }
    }
  }
  return taps;
}

GpuSteps GpuStepsFor(Scaling scaling, int frameWidth, int frameHeight, int boxWidth,
                     int boxHeight) {
  switch (scaling) {
    case Scaling::Nearest:
      return {1, false};
    case Scaling::Smooth:
      return {1, true};
    case Scaling::Sharp:
      break;
  }
  const int factor = SharpFactor(frameWidth, frameHeight, boxWidth, boxHeight);
  // An exact multiple is nearest all the way; a box smaller than the frame is only reduced.
  if (boxWidth == factor * frameWidth && boxHeight == factor * frameHeight) return {1, false};
  return {factor, true};
}

int FramePixelUnder(int p, int frameSize, int boxSize) {
  const int64_t under = floorDiv((2 * int64_t{p} + 1) * frameSize, 2 * int64_t{boxSize});
  return static_cast<int>(std::clamp<int64_t>(under, 0, frameSize - 1));
}

int BoxPixelOver(int f, int frameSize, int boxSize) {
  return static_cast<int>((2 * int64_t{f} + 1) * boxSize / (2 * int64_t{frameSize}));
}

}  // namespace tw::platform
