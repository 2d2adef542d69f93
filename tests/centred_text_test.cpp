// SPDX-License-Identifier: GPL-3.0-or-later
// Centred text: the ink of a symmetric word centred on x lies across x, whatever the font the
// machine has, to within the half pixel an odd width leaves.

#include <gtest/gtest.h>

#include <algorithm>

#include "TestGame.h"
#include "shell/Context.h"

namespace tw::test {
namespace {

TEST(CentredText, TheInkOfASymmetricWordIsCentredOnItsX) {
  TestGame game;
  shell::Context& cx = game.f().Cx;
  platform::Surface& back = cx.dd.BackBuffer;
  const uint8_t black = platform::NearestColor(cx.dd.SavedPalette, platform::color::Black);
  for (const char* word : {"HOH", "MOIOM", "HIH"}) {
    for (int x0 : {100, 400, 701}) {
      for (int y = 0; y < 80; ++y) std::fill_n(back.Row(y), back.width, black);
      shell::TextPen pen = cx.TextCanvas();
      pen.SetFont("Times", 20, platform::FontStyle::Bold, platform::color::White);
      shell::TextCentred(pen, x0, 10, word);
      shell::Deliver(cx);
      int left = back.width, right = -1;
      for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < back.width; ++x) {
          if (back.Row(y)[x] == black) continue;
          left = std::min(left, x);
          right = std::max(right, x);
        }
      }
      ASSERT_GE(right, left) << word << " drew nothing";
      EXPECT_NEAR((left + right + 1) / 2.0, x0, 1.0) << word << " at " << x0;
    }
  }
}

}  // namespace
}  // namespace tw::test
