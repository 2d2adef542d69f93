// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/ViewerCaption.h"

#include <algorithm>

#include "platform/text/Translate.h"

namespace tw::runs {

namespace {

// A band over the seabed, which no rule of the play screen draws anything needed on.
constexpr int kBandHeight = 20;
constexpr int kMargin = 8;
constexpr int kPoints = 9;

int BandTop(const platform::Surface& frame, const ViewerCaption& caption) {
  return frame.height - (caption.about.empty() ? 1 : 2) * kBandHeight;
}

// The time played and the run's length, and the speed.
std::string StateLine(const ViewerCaption& caption) {
  std::string state =
      RunClock(std::min(caption.frame, caption.frames)) + " / " + RunClock(caption.frames);
  if (caption.speed > 1) state += "   x" + std::to_string(caption.speed);
  return state;
}

}  // namespace

std::string RunClock(uint32_t frames) {
  const uint32_t seconds = frames / 60;
  std::string text = std::to_string(seconds / 60) + ":";
  if (seconds % 60 < 10) text += "0";
  return text + std::to_string(seconds % 60);
}

void DrawViewerCaption(platform::Surface& frame, const platform::PaletteEntries& palette,
                       platform::Fonts& fonts, const ViewerCaption& caption) {
  const int top = frame.height - kBandHeight;
  const int bandTop = BandTop(frame, caption);
  platform::FillSurface(frame, platform::NearestColor(palette, platform::color::Black),
                        {0, bandTop, frame.width, frame.height});
  platform::Canvas canvas(frame, palette, fonts);
  if (!caption.about.empty()) {
    canvas.SetFont("Verdana", kPoints, platform::FontStyle::Bold, platform::color::White);
    canvas.TextOut((frame.width - canvas.TextWidth(caption.about)) / 2,
                   bandTop + (kBandHeight - canvas.TextHeight(caption.about)) / 2, caption.about);
  }
  canvas.SetFont("Verdana", kPoints, platform::FontStyle::Bold, platform::color::White);
  const std::string state = StateLine(caption);
  const int y = top + (kBandHeight - canvas.TextHeight(state)) / 2;
  canvas.TextOut(kMargin, y, state);
  if (!caption.title.empty()) {
    canvas.SetFont("Verdana", kPoints, platform::FontStyle::Bold, platform::color::Yellow);
    canvas.TextOut((frame.width - canvas.TextWidth(caption.title)) / 2, y, caption.title);
  }
  if (caption.paused) {
    // After the time, clear of the keys' line, which reaches past the middle.
    const int after = kMargin + canvas.TextWidth(state) + 3 * kMargin;
    canvas.SetFont("Verdana", kPoints, platform::FontStyle::Bold, platform::color::Yellow);
    canvas.TextOut(after, y, _("|| Pause"));
  }
  if (caption.showKeys) {
    canvas.SetFont("Verdana", kPoints, platform::FontStyle::Regular, platform::color::Silver);
    const std::string keys =
        _("Espace : pause   Droite : plus vite   Gauche : moins vite   Échap : fin");
    canvas.TextOut(frame.width - kMargin - canvas.TextWidth(keys), y, keys);
  }
}

const platform::Surface& CaptionedFrame::Show(const platform::Surface& frame,
                                              const platform::PaletteEntries& palette,
                                              platform::Fonts& fonts,
                                              const ViewerCaption& caption) {
  if (picture_.width != frame.width || picture_.height != frame.height) {
    picture_ = platform::Surface(frame.width, frame.height);
    drawn_.reset();
  }
  // The band covers the rows below: they keep the band drawn last.
  const int rows = std::max(BandTop(frame, caption), 0);
  std::copy_n(frame.pixels.begin(), static_cast<size_t>(rows) * frame.width,
              picture_.pixels.begin());
  palette_ = palette;
  drawBand(fonts, caption);
  return picture_;
}

bool CaptionedFrame::ShowAgain(platform::Fonts& fonts, const ViewerCaption& caption) {
  if (picture_.pixels.empty()) return false;
  drawBand(fonts, caption);
  return true;
}

void CaptionedFrame::drawBand(platform::Fonts& fonts, const ViewerCaption& caption) {
  Look look{.state = StateLine(caption),
            .title = caption.title,
            .about = caption.about,
            .paused = caption.paused,
            .showKeys = caption.showKeys,
            .palette = palette_};
  if (drawn_ == look) return;
  DrawViewerCaption(picture_, palette_, fonts, caption);
  drawn_ = std::move(look);
}

}  // namespace tw::runs
