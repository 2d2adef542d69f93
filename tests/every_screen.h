// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game through every screen, for the tests that look at what the screens write.

#include <string>
#include <vector>

#include "platform/text/Text.h"

namespace tw::test {

// Every text of every screen, as drawn in the language in use: one game through each screen
// and each state that changes what a screen writes, then the error box.
std::vector<platform::DrawnText> EveryScreensTexts();

// One frame of that walk: which screen and state, what it wrote, and the buttons it shows
// (the menu picture's, and those the screen draws).
struct ScreenFrame {
  std::string what;
  std::vector<platform::DrawnText> texts;
  std::vector<platform::Rect> buttons;
};
std::vector<ScreenFrame> EveryScreensFrames();

}  // namespace tw::test
