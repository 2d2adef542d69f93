// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text for a step's picture: each text goes into the display list with the font and colour in
// force, to be drawn after the step. Widths and heights are measured at once, for the layout.

#include <string_view>

#include "platform/text/Text.h"
#include "shell/DisplayList.h"

namespace tw::shell {

class TextPen {
 public:
  TextPen(DisplayList& list, const platform::PaletteEntries& palette, platform::Fonts& fonts)
      : list_(list), fonts_(palette, fonts) {}
  // Opens the font now: a face that cannot be had fails the step here.
  void SetFont(std::string_view face, int points, platform::FontStyle style, platform::Rgb color) {
    fonts_.SetFont(face, points, style, color);
  }
  // The text's top-left corner at (x, y) in the font and colour set last.
  void TextOut(int x, int y, std::string_view utf8) { list_.Text(fonts_.CurrentInk(), x, y, utf8); }
  int TextWidth(std::string_view utf8) { return fonts_.TextWidth(utf8); }
  int TextHeight(std::string_view utf8) { return fonts_.TextHeight(utf8); }

 private:
  DisplayList& list_;
  platform::Canvas fonts_;  // measures only
};

// Draws `text` centred on x0: at x0 - (its width div 2).
inline void TextCentred(TextPen& pen, int x0, int y, std::string_view text) {
  pen.TextOut(x0 - pen.TextWidth(text) / 2, y, text);
}

}  // namespace tw::shell
