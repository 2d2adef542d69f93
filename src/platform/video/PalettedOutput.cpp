// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop window shows RGB pixels: SDL's window surface or a renderer's texture.
#include "platform/video/PalettedOutput.h"

namespace tw::platform {

bool OpenPalettedOutput() {
  return false;
}

void ShowPaletted(const Surface&, const PaletteEntries&, const Rect&, int, int, int, bool) {}

}  // namespace tw::platform
