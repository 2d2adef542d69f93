// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the viewer of a recorded run tells over its picture: how far the run has played and
// how long it is, the speed, a pause mark, and for its first seconds the keys that steer it.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/text/Text.h"
#include "platform/video/Surface.h"

namespace tw::runs {

struct ViewerCaption {
  uint32_t frame = 0, frames = 0;  // played so far, and the run's length
  int speed = 1;                   // 1, 2, 4 or 8
  bool paused = false;
  bool showKeys = false;  // the keys' line, said once, at the start
  std::string title;      // what the run is shown as ("Démonstration"), in the middle
  std::string about;      // a line of its own over the band: whose run, its score, the way out
};

// How long the viewer names its keys once a run starts, in frames of the run.
constexpr uint32_t kKeysShownFrames = 5 * 60;

// "m:ss" of a number of frames at 60 a second.
std::string RunClock(uint32_t frames);

// Draws the caption over the bottom band of `frame` (two bands with `about`), in the colours of
// `palette`.
void DrawViewerCaption(platform::Surface& frame, const platform::PaletteEntries& palette,
                       platform::Fonts& fonts, const ViewerCaption& caption);

// The frames a run shows, each with the caption over it, in one picture kept for them: the
// rows above the band are the one copy a frame costs, and the band is drawn again only when
// what it shows changes (its clock changes once a second), so that a frame costs no text.
class CaptionedFrame {
 public:
  // `frame` with `caption` over it, in `palette`.
  const platform::Surface& Show(const platform::Surface& frame,
                                const platform::PaletteEntries& palette, platform::Fonts& fonts,
                                const ViewerCaption& caption);
  // The last frame shown with `caption` as it is now (paused, say); false before any frame.
  bool ShowAgain(platform::Fonts& fonts, const ViewerCaption& caption);
  const platform::Surface& Picture() const { return picture_; }
  const platform::PaletteEntries& Palette() const { return palette_; }

 private:
  // Whatever the band's pixels depend on.
  struct Look {
    std::string state, title, about;
    bool paused = false, showKeys = false;
    platform::PaletteEntries palette{};
    bool operator==(const Look&) const = default;
  };
  void drawBand(platform::Fonts& fonts, const ViewerCaption& caption);

  platform::Surface picture_;
  platform::PaletteEntries palette_{};
  std::optional<Look> drawn_;  // none: the band must be drawn
};

}  // namespace tw::runs
