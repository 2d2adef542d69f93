// SPDX-License-Identifier: GPL-3.0-or-later
// Centred text: the ink of a symmetric word centred on x lies across x, whatever the font the
// machine has, to within the half pixel an odd width leaves; and a text button's frame is the
// edge of its zone.

#include <gtest/gtest.h>

#include <algorithm>

#include "TestGame.h"
#include "screens/TextButton.h"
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

// A text button's one-pixel frame runs along the edge of its zone, on the zone's first and
// last pixels, with nothing drawn outside it.
TEST(TextButton, ItsFrameIsTheEdgeOfItsZone) {
  TestGame game;
  shell::Context& cx = game.f().Cx;
  platform::Surface& back = cx.dd.BackBuffer;
  const uint8_t black = platform::NearestColor(cx.dd.SavedPalette, platform::color::Black);
  const uint8_t lime = platform::NearestColor(cx.dd.SavedPalette, platform::color::Lime);
  std::fill(back.pixels.begin(), back.pixels.end(), black);
  game.g().MouseX = game.g().MouseY = 0;  // not over the button: lime
  const shell::Zone zone{630, 755, 80, 103};
  screens::DrawTextButton(game.f(), zone, "Par défaut");
  shell::Deliver(cx);
  int wrong = 0;
  for (int y = zone.yMin - 2; y <= zone.yMax + 2; ++y) {
    for (int x = zone.xMin - 2; x <= zone.xMax + 2; ++x) {
      const bool edge = zone.Holds(x, y) &&
                        (x == zone.xMin || x == zone.xMax || y == zone.yMin || y == zone.yMax);
      const bool inside = x > zone.xMin && x < zone.xMax && y > zone.yMin && y < zone.yMax;
      const uint8_t pixel = back.Row(y)[x];
      if (edge ? pixel != lime : !inside && pixel != black) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace tw::test
