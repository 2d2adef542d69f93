// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame the window shows, kept in its 8-bit form with its colours: a frame presented again
// unchanged (an idle menu) costs one comparison, and a changed one one copy and one pass
// through a 256-entry lookup into 32-bit texture pixels. Free of SDL, so that it can be timed
// and tested without a window.

#include <array>
#include <cstdint>

#include "platform/video/Surface.h"

namespace tw::platform {

class ShownFrame {
 public:
  ShownFrame(int width, int height);

  // Takes `frame` (cut to the shown size) through `colors` as the shown frame. False when that
  // is what is shown already: there is nothing to convert.
  bool Update(const Surface& frame, const PaletteEntries& colors);
  // The same frame with new colours (palette fades). False when no pixel of it changes colour:
  // a fade over a frame still all black, as at start, need not be drawn again.
  bool Recolour(const PaletteEntries& colors);

  const Surface& Frame() const { return indices_; }
  const PaletteEntries& Colors() const { return colors_; }

  // Writes the shown frame as 0x00RRGGBB pixels, in rows `pitch` bytes apart.
  void Convert(void* pixels, int pitch) const;

  // The shown frame's pixels and their colours as 0x00RRGGBB, for scaling.
  const Surface& Indices() const { return indices_; }
  const std::array<uint32_t, 256>& Lookup() const { return lookup_; }

 private:
  void setColours(const PaletteEntries& colors);

  Surface indices_;
  PaletteEntries colors_{};
  std::array<uint32_t, 256> lookup_{};  // colors_ as pixels
  // The indices the frame holds, found at the first recolouring after the frame changed.
  std::array<bool, 256> used_{};
  bool usedKnown_ = false;
};

}  // namespace tw::platform
