// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the 800 x 600 frame is enlarged to the window or the screen, and the arithmetic behind
// it: where the letterboxed picture goes, which frame pixels make each screen pixel, and
// which frame pixel lies under a point of the window. Free of SDL, so that tests can check it.

#include <cstdint>
#include <vector>

#include "platform/video/Surface.h"

namespace tw::platform {

enum class Scaling {
  // Enlarged by the smallest whole factor that reaches or passes the letterbox (nearest
  // pixel), then reduced smoothly to it: every game pixel looks the same size, with a soft
  // edge of at most one screen pixel. At an exact multiple it is Nearest.
  Sharp,
  // Each screen pixel takes the frame pixel under its centre: pixels of uneven widths.
  Nearest,
  // Each screen pixel blends the frame pixels around its centre: soft all over.
  Smooth,
};

// The largest rectangle of the frame's shape that fits the output, centred: the bars around
// it stay black.
Rect Letterbox(int frameWidth, int frameHeight, int outputWidth, int outputHeight);

// The smallest whole factor that brings the frame to `box` or past it in both directions.
int SharpFactor(int frameWidth, int frameHeight, int boxWidth, int boxHeight);

// What one screen column (or row) of the box shows: the frame pixel `first`, mixed with
// `first + 1` by weight / 256 of it (weight 0: `first` alone).
struct Tap {
  int first = 0;
  int weight = 0;  // 0..255
  bool operator==(const Tap&) const = default;
};

// The taps of every column (or row) of a box `boxSize` pixels long showing `frameSize` frame
// pixels; `factor` is the whole enlargement of sharp scaling (SharpFactor).
std::vector<Tap> Taps(Scaling scaling, int frameSize, int boxSize, int factor);

// How a renderer on the graphics processor scales the frame to the box: enlarged `whole` times
// by the nearest pixel (1: left as it is), then stretched to the box, `smooth`ly (mixing
// neighbours) or by the nearest pixel. Sharp scaling comes out as the processor's scaler makes
// it, give or take the graphics processor's rounding.
struct GpuSteps {
  int whole = 1;
  bool smooth = false;
  bool operator==(const GpuSteps&) const = default;
};

GpuSteps GpuStepsFor(Scaling scaling, int frameWidth, int frameHeight, int boxWidth, int boxHeight);

// The frame pixel under box pixel `p` (0 at the box's start): the one that covers the screen
// pixel's centre, which is the one drawn there or the heavier of the two mixed there. Points
// outside the box give the nearest frame pixel at its edge.
int FramePixelUnder(int p, int frameSize, int boxSize);

// The box pixel over the middle of frame pixel `f`: where the pointer goes to point at it.
int BoxPixelOver(int f, int frameSize, int boxSize);

}  // namespace tw::platform
