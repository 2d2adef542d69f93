// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that takes the 8-bit frame as it is, with its palette, and looks the colours up on
// the graphics processor: the web page's canvas, through WebGL, which spares the page a copy
// of every pixel in JavaScript. A desktop window has none: the frame is converted to RGB
// there, on its way to SDL.

#include "platform/video/Surface.h"

namespace tw::platform {

// Whether the window's output takes the frame in its 8-bit form (the page's canvas, where
// WebGL can be had); otherwise the window's own pixels or a renderer are left to show it.
bool OpenPalettedOutput();

// Shows `frame` through `colors` in `box` of the output, `outputWidth` x `outputHeight`
// pixels, the rest black: by the nearest pixel, or, when `smooth`, as if enlarged `whole` times
// by the nearest pixel and that stretched to the box blending neighbours (a renderer's
// GpuSteps).
void ShowPaletted(const Surface& frame, const PaletteEntries& colors, const Rect& box,
                  int outputWidth, int outputHeight, int whole, bool smooth);

}  // namespace tw::platform
