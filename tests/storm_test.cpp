// SPDX-License-Identifier: GPL-3.0-or-later
// Input storms: every key at once, thousands of clicks in one frame, the joystick at every
// extreme. Nothing may crash and no state may leave its range.

#include <gtest/gtest.h>

#include "TestGame.h"

namespace tw::test {
namespace {

// Pushes a running game with far more input than a player could give and checks that its state
// stays in range. A test clicks a game into being, lets 3600 ms pass, picks its screen or the
// joystick, then feeds input and steps frames. Each test closes with ExpectSane, which holds the
// indexes and pools to their limits and looks for an input/output error among the message boxes.
void ExpectSane(TestGame& game, const char* what) {
  const auto& g = game.g();
  EXPECT_LT(g.GameScreen, game::kScreenCount) << what;
  EXPECT_GE(g.SlotIndex, 0) << what;
  EXPECT_LE(g.SlotIndex, 9) << what;
  EXPECT_LE(g.Explosions.Count(), game::kExplosionSlots) << what;
  EXPECT_LE(g.AirBonuses.Count(), game::kBonusSlots) << what;
  for (const auto& box : game.h.messageBoxes) {
    EXPECT_EQ(box.text.find("Erreur E/S"), std::string::npos) << what << ": " << box.text;
  }
}

class EveryScreen : public testing::TestWithParam<uint8_t> {};

TEST_P(EveryScreen, EveryKeyHeldAtOnce) {
  TestGame game;
  game.ClickAt(420, 300);  // a running game behind every screen
  game.Ms(3600);
  game.g().GameScreen = GetParam();
  for (int key = 1; key < 256; ++key) {
    // Escape stays up, and the test then expects the shell not to have ended.
    if (key != platform::vk::Escape) game.h.HoldKey(key);
  }
  game.Frames(40);
  ExpectSane(game, "all keys held");
  EXPECT_FALSE(game.shell->Ended());
}

TEST_P(EveryScreen, ThousandsOfClicksInOneFrame) {
  TestGame game;
  game.ClickAt(420, 300);
  game.Ms(3600);
  game.g().GameScreen = GetParam();
  uint32_t spot = 12345;
  for (int i = 0; i < 5000; ++i) {
    // The fixed seed and 32-bit wraparound give the same spots in every run.
    spot = spot * 1103515245 + 12345;
    game.h.MoveMouse(static_cast<int>(spot % 800), static_cast<int>((spot >> 10) % 600));
    game.h.ClickMouse();
  }
  game.Frames(3);
  ExpectSane(game, "5000 clicks");
}

// Range leaves out its upper end, so the screens run from 0 to 9.
INSTANTIATE_TEST_SUITE_P(Screens, EveryScreen, testing::Range<uint8_t>(0, 10));

TEST(Storms, JoystickAtEveryExtremeDuringPlay) {
  TestGame game;
  game.ClickAt(420, 300);
  game.Ms(3600);
  game.g().UseKeyboard = false;
  game.g().UseJoystick = true;
  const uint16_t extremes[] = {0, 1, 9999, 10000, 32768, 60000, 60001, 65535};
  for (uint16_t x : extremes) {
    for (uint16_t y : extremes) {
      // Bit 0 is the first button and bit 1 the second, so 0 to 3 covers both up, either one and
      // both down.
      for (int buttons = 0; buttons < 4; ++buttons) {
        game.h.SetJoystick({x, y, (buttons & 1) != 0, (buttons & 2) != 0});
        game.Frames(1);
        if (const auto* sub = game.g().Submarine()) {
          ASSERT_GE(sub->X, 0);
          // X is the left edge, hence the width taken off the right limit.
          ASSERT_LE(sub->X, 800 - sub->Width);
          ASSERT_GE(sub->Y, 70);
          ASSERT_LE(sub->Y, 600 - sub->Height);
        }
      }
    }
  }
  ExpectSane(game, "joystick extremes");
}

}  // namespace
}  // namespace tw::test
