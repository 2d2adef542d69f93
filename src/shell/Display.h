// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The display objects: the flip chain, the two pictures, the palette and its fades.

#include <string>

#include "platform/Platform.h"
#include "platform/video/Surface.h"

namespace tw::shell {

using platform::kScreenHeight;
using platform::kScreenWidth;

struct DisplayObjects {
  bool DirectDraw = false;           // the display is started; frames can be drawn
  platform::Surface PrimarySurface;  // the frame last flipped to the screen
  platform::Surface BackBuffer;      // target of all drawing
  platform::Surface SpriteSurface;
  platform::Surface BackgroundSurface;
  platform::PaletteEntries Palette{};       // the colours in force
  platform::PaletteEntries SavedPalette{};  // the palette as loaded
  platform::PaletteEntries WorkPalette{};   // last written by the black-out and the fades
};

// Writes palette entries: the shown colours change at once.
void SetEntries(DisplayObjects& dd, platform::Screen& screen,
                const platform::PaletteEntries& entries);

// Fades the palette in from black or out to black: steps + 1 writes, 10 ms apart.
void FadeScreen(DisplayObjects& dd, platform::Platform& pf, bool fadeIn, int steps);

// Brings the display up to the point where frames can be drawn: the 800 x 600 screen, the
// palette, the sprite sheet (colour key black) and the background, then the black-out.
// False when no 800 x 600 display can be opened; throws when a picture cannot be loaded.
bool OpenDisplay(DisplayObjects& dd, platform::Platform& pf, const std::string& dataDir);

// After a loss: the surfaces come back and both pictures are read from their files again.
void RestoreSurfaces(DisplayObjects& dd, const std::string& dataDir);

enum class FlipResult { Shown, SurfaceLost };
// Shows the back buffer. The chain swaps: the old front becomes the next back buffer.
FlipResult Flip(DisplayObjects& dd, platform::Screen& screen);

// Marks every surface lost, as a display reset does.
void LoseSurfaces(DisplayObjects& dd);

}  // namespace tw::shell
