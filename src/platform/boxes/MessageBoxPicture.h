// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own error box, drawn on the frame it covers: a framed panel with the caption in
// its title bar, the text wrapped to fit and an OK button; its questions have a row of buttons
// instead. Free of SDL's window code, so that the picture can be checked without a display.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Text.h"
#include "platform/video/Surface.h"

namespace tw::platform {

// Splits `text` into lines no wider than `width` as `measure` gives it, at spaces and at line
// breaks; a word wider than the line stands alone on its line.
template <typename Measure>
std::vector<std::string> WrapText(std::string_view text, int width, Measure measure);

// The box's panel and its title band: the deep blue of the game's sea, both in its palette.
constexpr Rgb kBoxPanel{8, 32, 74}, kBoxBand{20, 82, 142};

// The colours to draw the box with over a frame shown through `colors`: those colours, or,
// while nothing has been shown yet (every entry black, as before the game's palette is loaded),
// black with the box's own colours, so that a box at start-up can be read.
PaletteEntries BoxColours(const PaletteEntries& colors);

// Draws the box centred on `frame`, in the palette's nearest colours; the OK button's place.
Rect DrawMessageBox(Surface& frame, const PaletteEntries& palette, Fonts& fonts,
                    std::string_view caption, std::string_view text);

// The same box with its buttons side by side under the text, in the order given; their places,
// in that order.
std::vector<Rect> DrawBoxWithButtons(Surface& frame, const PaletteEntries& palette, Fonts& fonts,
                                     std::string_view caption, std::string_view text,
                                     std::initializer_list<std::string_view> buttons);

template <typename Measure>
std::vector<std::string> WrapText(std::string_view text, int width, Measure measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    size_t at = 0;
    while (at < paragraph.size()) {
      size_t next = paragraph.find(' ', at);
      if (next == std::string_view::npos) next = paragraph.size();
      const std::string_view word = paragraph.substr(at, next - at);
      const std::string tried = line.empty() ? std::string(word) : line + " " + std::string(word);
      if (!line.empty() && measure(tried) > width) {
        lines.push_back(line);
        line = std::string(word);
      } else {
        line = tried;
      }
      at = next + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace tw::platform
