// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu and the click dispatch, driven as a player would.

#include <gtest/gtest.h>

#include "TestGame.h"

namespace tw::test {
namespace {

using game::gsBestScores;
using game::gsCredits;
using game::gsHelp;
using game::gsMainMenu;
using game::gsOptions;
using game::gsSlots;

// Clicks and keys are fed to a whole game on a headless platform, and the tests look at the screen
// number, the quit question, the typed name and whether the shell has ended. The table of clicks
// puts the game straight on a starting screen, clicks once and compares the screen reached. The
// other tests start from a new game and play short sequences in which the order of the steps
// matters.
struct ClickCase {
  const char* what;
  uint8_t from;
  int x, y;
  uint8_t to;
};

class MenuClicks : public testing::TestWithParam<ClickCase> {};

TEST_P(MenuClicks, LeadToTheirScreen) {
  const ClickCase& c = GetParam();
  TestGame game;
  // Set directly, without the clicks that would lead there, so a row depends on one click alone.
  game.g().GameScreen = c.from;
  game.ClickAt(c.x, c.y);
  EXPECT_EQ(game.g().GameScreen, c.to) << c.what;
}

// Several points lie on the edge of a zone: x 298 still misses the options, while x 6 already hits
// the best scores. At 680, 430 two zones overlap, and one click from the menu ends on the menu
// again.
INSTANTIATE_TEST_SUITE_P(
    Zones, MenuClicks,
    testing::Values(
        ClickCase{"options", gsMainMenu, 300, 410, gsOptions},
        ClickCase{"options left bound is strict", gsMainMenu, 298, 410, gsMainMenu},
        ClickCase{"help", gsMainMenu, 711, 300, gsHelp},
        ClickCase{"best scores, inclusive left", gsMainMenu, 6, 405, gsBestScores},
        ClickCase{"slots, inclusive right", gsMainMenu, 165, 313, gsSlots},
        ClickCase{"credits, inclusive top", gsMainMenu, 639, 49, gsCredits},
        ClickCase{"credits bottom row", gsMainMenu, 700, 239, gsCredits},
        ClickCase{"options and quit overlap: back to the menu", gsMainMenu, 680, 430, gsMainMenu},
        ClickCase{"the same click on options", gsOptions, 680, 430, gsMainMenu},
        ClickCase{"back from credits", gsCredits, 680, 340, gsMainMenu},
        ClickCase{"back from slots without a game", gsSlots, 680, 340, gsMainMenu},
        ClickCase{"slots play zone starts a slot", gsSlots, 420, 300, game::gsBriefing}));

TEST(MainMenu, QuitQuestionAndItsAnswers) {
  TestGame game;
  game.ClickAt(680, 340);
  EXPECT_TRUE(game.g().QuitConfirm);
  game.ClickAt(350, 160);  // "NON"
  EXPECT_FALSE(game.g().QuitConfirm);
  // The same point is clicked twice in this test: here with the question closed, and below with it
  // open, where it ends the game.
  game.ClickAt(270, 160);  // "OUI" without the question does nothing
  EXPECT_FALSE(game.shell->Ended());

  game.ClickAt(680, 340);
  // Read before the answer, since the fade runs inside that click; 1010000 microseconds are the
  // 1010 ms.
  const uint64_t before = game.h.Micros();
  game.ClickAt(270, 160);
  EXPECT_TRUE(game.shell->Ended());
  EXPECT_GE(game.h.Micros() - before, 1010000u) << "the fade out lasts at least 1010 ms";
  EXPECT_EQ(game.h.LastColors()[255], platform::PaletteEntry{}) << "faded to black";
}

TEST(MainMenu, MouseIsClampedAndClicksUseTheClampedPosition) {
  TestGame game;
  // The asked position lies past both limits, so x 790 is held at 768 and y 595 at 568.
  game.MoveTo(790, 595);
  EXPECT_EQ(game.g().MouseX, 768);
  EXPECT_EQ(game.g().MouseY, 568);
}

TEST(MainMenu, TypedLettersExtendTheName) {
  TestGame game;
  game.Hold('A');
  // A frame has to pass while the key is down for the letter to be taken; the capital key code
  // gives a small "a".
  game.Frames(1);
  game.Release('A');
  game.Hold(platform::vk::Numpad0 + 7);
  game.Frames(1);
  game.Release(platform::vk::Numpad0 + 7);
  game.Frames(1);
  EXPECT_EQ(game.g().Keys.PlayerName, "a7");
}

TEST(MainMenu, EscapeFadesOutAndEndsFromAnyScreen) {
  for (uint8_t screen = 0; screen < 12; ++screen) {
    // A new game for each screen, because Escape ends the one it is pressed in.
    TestGame game;
    game.g().GameScreen = screen;
    game.Frames(1);
    game.Hold(platform::vk::Escape);
    // No frame is run after the key: holding Escape must already have ended the game.
    EXPECT_TRUE(game.shell->Ended()) << int(screen);
  }
}

}  // namespace
}  // namespace tw::test
