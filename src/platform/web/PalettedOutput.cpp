// SPDX-License-Identifier: GPL-3.0-or-later
// The page's canvas looks the colours up itself, in WebGL (canvas.js): the frame goes to it as
// its 8-bit pixels and its 256 colours, a quarter of what SDL's canvas copies pixel by pixel
// in JavaScript. Where the browser has no WebGL, SDL's window pixels show the frame as before.
#include "platform/video/PalettedOutput.h"

#include <emscripten.h>

namespace tw::platform {

bool OpenPalettedOutput() {
  return EM_ASM_INT({ return Module.tidewolfCanvas.open(Module.canvas) ? 1 : 0; }) != 0;
}

void ShowPaletted(const Surface& frame, const PaletteEntries& colors, const Rect& box,
                  int outputWidth, int outputHeight, int whole, bool smooth) {
  static_assert(sizeof(PaletteEntry) == 4, "the palette goes to WebGL as RGBA bytes");
  EM_ASM(
      {
        Module.tidewolfCanvas.show({
          frame : $0,
          width : $1,
          height : $2,
          colours : $3,
          box : [ $4, $5, $6, $7 ],
          outputWidth : $8,
          outputHeight : $9,
          whole : $10 ? $11 : 0
        });
      },
      frame.pixels.data(), frame.width, frame.height, colors.data(), box.left, box.top, box.Width(),
      box.Height(), outputWidth, outputHeight, smooth, whole);
}

}  // namespace tw::platform
