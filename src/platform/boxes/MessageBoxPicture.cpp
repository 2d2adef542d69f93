// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/boxes/MessageBoxPicture.h"

#include <algorithm>
#include <iterator>

namespace tw::platform {

namespace {

// The game's own look: the deep blue of its sea, its lime lettering and lime-framed buttons
// (as the options screen's), in the Times it writes everything in, large enough to read once
// the picture is scaled down to a small window.
constexpr int kPanelWidth = 480;
constexpr int kMargin = 16;
constexpr int kTitleHeight = 30;
constexpr int kButtonWidth = 96, kButtonHeight = 28, kButtonGap = 24;
constexpr const char* kFace = "Times";
constexpr int kPoints = 14, kCaptionPoints = 17;

void frameRect(Surface& s, const Rect& r, uint8_t color) {
  FillSurface(s, color, {r.left, r.top, r.right, r.top + 1});
  FillSurface(s, color, {r.left, r.bottom - 1, r.right, r.bottom});
  FillSurface(s, color, {r.left, r.top, r.left + 1, r.bottom});
  FillSurface(s, color, {r.right - 1, r.top, r.right, r.bottom});
}

}  // namespace

PaletteEntries BoxColours(const PaletteEntries& colors) {
  const bool allBlack = std::all_of(colors.begin(), colors.end(), [](const PaletteEntry& entry) {
    return entry.red == 0 && entry.green == 0 && entry.blue == 0;
  });
  if (!allBlack) return colors;
  PaletteEntries own{};
  const Rgb shades[] = {color::White, color::Lime, color::Green, kBoxPanel, kBoxBand};
  for (size_t i = 0; i < std::size(shades); ++i) {
    own[i + 1] = PaletteEntry{shades[i].red, shades[i].green, shades[i].blue, 0};
  }
  return own;
}

Rect DrawMessageBox(Surface& frame, const PaletteEntries& palette, Fonts& fonts,
                    std::string_view caption, std::string_view text) {
  return DrawBoxWithButtons(frame, palette, fonts, caption, text, {"OK"}).front();
}

std::vector<Rect> DrawBoxWithButtons(Surface& frame, const PaletteEntries& palette, Fonts& fonts,
                                     std::string_view caption, std::string_view text,
                                     std::initializer_list<std::string_view> buttons) {
  Canvas canvas(frame, palette, fonts);
  canvas.SetFont(kFace, kPoints, FontStyle::Bold, color::Lime);
  const int textWidth = kPanelWidth - 2 * kMargin;
  const auto lines = WrapText(
      text, textWidth, [&canvas](const std::string& line) { return canvas.TextWidth(line); });
  const int lineHeight = std::max(canvas.TextHeight("Ég"), 1);
  const int maxLines =
      std::max(1, (frame.height - kTitleHeight - kButtonHeight - 4 * kMargin) / lineHeight);
  const int shownLines = std::min(static_cast<int>(lines.size()), maxLines);
  const int height =
      kTitleHeight + kMargin + shownLines * lineHeight + kMargin + kButtonHeight + kMargin;
  const int width = std::min(kPanelWidth, frame.width);
  const Rect panel{(frame.width - width) / 2, (frame.height - height) / 2,
                   (frame.width - width) / 2 + width, (frame.height - height) / 2 + height};

  const uint8_t lime = NearestColor(palette, color::Lime);
  const uint8_t green = NearestColor(palette, color::Green);

  FillSurface(frame, NearestColor(palette, kBoxPanel), panel);
  frameRect(frame, panel, lime);
  frameRect(frame, {panel.left + 2, panel.top + 2, panel.right - 2, panel.bottom - 2}, green);
  const Rect title{panel.left + 3, panel.top + 3, panel.right - 3, panel.top + kTitleHeight};
  FillSurface(frame, NearestColor(palette, kBoxBand), title);

  canvas.SetFont(kFace, kCaptionPoints, FontStyle::Bold, color::White);
  canvas.TextOut(title.left + 8, title.top + (title.Height() - canvas.TextHeight(caption)) / 2,
                 caption);

  canvas.SetFont(kFace, kPoints, FontStyle::Bold, color::Lime);
  int y = panel.top + kTitleHeight + kMargin;
  for (int i = 0; i < shownLines; ++i, y += lineHeight) {
    canvas.TextOut(panel.left + kMargin, y, lines[i]);
  }

  const int count = static_cast<int>(buttons.size());
  const int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
  const int buttonTop = panel.bottom - kMargin - kButtonHeight;
  int buttonLeft = panel.left + (width - rowWidth) / 2;
  std::vector<Rect> places;
  canvas.SetFont(kFace, kPoints, FontStyle::Bold, color::Lime);
  for (const std::string_view label : buttons) {
    const Rect button{buttonLeft, buttonTop, buttonLeft + kButtonWidth, buttonTop + kButtonHeight};
    frameRect(frame, button, lime);
    canvas.TextOut(button.left + (button.Width() - canvas.TextWidth(label)) / 2,
                   button.top + (button.Height() - canvas.TextHeight(label)) / 2, label);
    places.push_back(button);
    buttonLeft += kButtonWidth + kButtonGap;
  }
  return places;
}

}  // namespace tw::platform
