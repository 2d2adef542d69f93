// SPDX-License-Identifier: GPL-3.0-or-later
// The menus by keys: the focus's way through each screen's buttons, Enter as a click on the
// focused one, the mouse taking over, and the keys the screens keep for themselves.

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/input/KeyPlaces.h"
#include "screens/Focus.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

namespace vk = platform::vk;
using screens::FocusShown;
using screens::FocusTarget;

// A key held through one frame, as the screens that read held keys need it.
void Press(TestGame& game, int virtualKey) {
  game.Hold(virtualKey);
  game.Frames(1);
  game.Release(virtualKey);
  game.Frames(1);
}

std::string Focused(TestGame& game) {
  if (!FocusShown(game.f())) return "(hidden)";
  return game.f().Focus.on ? game.f().Focus.on : "(first)";
}

constexpr int kUp = vk::Up, kDown = vk::Down, kLeft = vk::Left, kRight = vk::Right;

struct Step {
  int key;
  const char* focused;
};

struct WalkCase {
  const char* what;
  uint8_t screen;
  void (*setUp)(game::GameState&);
  std::vector<Step> steps;
};

void Nothing(game::GameState&) {}
void QuitAsked(game::GameState& g) {
  g.QuitConfirm = true;
}
void RichShopper(game::GameState& g) {
  g.Score = 5000;
  g.Money = 10000;
}
void SecondHelpPage(game::GameState& g) {
  g.HelpPage = 1;
}

class FocusWalk : public testing::TestWithParam<WalkCase> {};

// The first arrow only shows the focus on the screen's first button; each one after it moves
// it to the button that lies that way, and it stops at the edges.
TEST_P(FocusWalk, GoesFromButtonToButtonTheWayTheArrowPoints) {
  const WalkCase& c = GetParam();
  TestGame game;
  game.g().GameScreen = c.screen;
  c.setUp(game.g());
  game.Frames(1);
  EXPECT_EQ(Focused(game), "(hidden)");
  for (size_t i = 0; i < c.steps.size(); ++i) {
    Press(game, c.steps[i].key);
    ASSERT_EQ(Focused(game), c.steps[i].focused) << c.what << ", step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, FocusWalk,
    testing::Values(
        WalkCase{"main menu",
                 game::gsMainMenu,
                 Nothing,
                 {{kDown, "play"},
                  {kDown, "options"},
                  {kLeft, "bestScores"},
                  {kLeft, "bestScores"},
                  {kUp, "slots"},
                  {kRight, "play"},
                  {kRight, "help"},
                  {kLeft, "play"},
                  {kUp, "credits"},
                  {kUp, "credits"},
                  {kDown, "back"},
                  {kLeft, "options"}}},
        WalkCase{"the quit question",
                 game::gsMainMenu,
                 QuitAsked,
                 {{kRight, "no"}, {kLeft, "yes"}, {kRight, "no"}, {kDown, "play"}}},
        WalkCase{"options",
                 game::gsOptions,
                 Nothing,
                 {{kDown, "effects0"},
                  {kDown, "effects85"},
                  {kDown, "effects170"},
                  {kRight, "music170"},
                  {kUp, "music85"},
                  {kRight, "keyboard"},
                  {kDown, "pad"},
                  {kDown, "keys"},
                  {kDown, "back"},
                  {kLeft, "play"}}},
        WalkCase{"keys screen",
                 game::gsKeys,
                 Nothing,
                 {{kUp, "moveUp"},
                  {kDown, "moveDown"},
                  {kRight, "defaults"},
                  {kLeft, "moveUp"},
                  {kDown, "moveDown"}}},
        WalkCase{"help, second page",
                 game::gsHelp,
                 SecondHelpPage,
                 {{kDown, "nextPage"}, {kLeft, "previousPage"}, {kRight, "nextPage"}}},
        WalkCase{"shop with the models",
                 game::gsShop,
                 RichShopper,
                 {{kDown, "fireDown"},
                  {kDown, "fireDouble"},
                  {kRight, "missiles"},
                  {kUp, "fuel"},
                  {kDown, "missiles"},
                  {kDown, "life"},
                  {kLeft, "model2"},
                  {kDown, "model2"},
                  {kLeft, "model1"},
                  {kLeft, "model0"},
                  {kDown, "exit"},
                  {kRight, "model0"}}},
        // Up and Down choose the slot there: Left and Right walk the buttons in their order.
        WalkCase{"slots",
                 game::gsSlots,
                 Nothing,
                 {{kRight, "row"},
                  {kRight, "reset"},
                  {kRight, "play"},
                  {kLeft, "reset"},
                  {kDown, "row"},
                  {kLeft, "row"}}}));

// The focus targets of the screen showing, after `setUp`.
std::vector<FocusTarget> TargetsOf(uint8_t screen, void (*setUp)(game::GameState&)) {
  TestGame game;
  game.g().GameScreen = screen;
  setUp(game.g());
  return screens::FocusTargets(game.f());
}

// Every button can be reached by the arrows from the first: none is left to the mouse.
TEST(Focus, ReachesEveryButtonOfEveryScreen) {
  struct Case {
    const char* what;
    uint8_t screen;
    void (*setUp)(game::GameState&);
  };
  const Case kCases[] = {
      {"main menu", game::gsMainMenu, Nothing},
      {"quit question", game::gsMainMenu, QuitAsked},
      {"credits", game::gsCredits, Nothing},
      {"help", game::gsHelp, Nothing},
      {"help page 2", game::gsHelp, SecondHelpPage},
      {"best scores", game::gsBestScores, Nothing},
      {"options", game::gsOptions, Nothing},
      {"keys", game::gsKeys, Nothing},
      {"shop", game::gsShop, Nothing},
      {"shop with models", game::gsShop, RichShopper},
  };
  for (const Case& c : kCases) {
    const std::vector<FocusTarget> targets = TargetsOf(c.screen, c.setUp);
    ASSERT_FALSE(targets.empty()) << c.what;
    std::set<size_t> reached{0};
    std::vector<size_t> todo{0};
    while (!todo.empty()) {
      const size_t at = todo.back();
      todo.pop_back();
      for (auto move : {screens::FocusMove::Up, screens::FocusMove::Down, screens::FocusMove::Left,
                        screens::FocusMove::Right}) {
        const size_t next = screens::FocusStep(targets, at, move);
        if (reached.insert(next).second) todo.push_back(next);
      }
    }
    for (size_t i = 0; i < targets.size(); ++i) {
      EXPECT_TRUE(reached.count(i)) << c.what << ": " << targets[i].name << " unreachable";
    }
  }
}

// A press lands in the button it rings.
TEST(Focus, EveryPressPointLiesInsideItsRing) {
  for (uint8_t screen : {game::gsMainMenu, game::gsOptions, game::gsKeys, game::gsShop,
                         game::gsSlots, game::gsHelp, game::gsBestScores, game::gsCredits}) {
    for (const FocusTarget& t : TargetsOf(screen, RichShopper)) {
      EXPECT_TRUE(t.ring.Holds(t.x, t.y)) << t.name;
    }
  }
}

struct PressCase {
  const char* what;
  uint8_t screen;
  std::vector<int> keys;  // the arrows before Enter
  uint8_t opens;
};

class FocusPress : public testing::TestWithParam<PressCase> {};

TEST_P(FocusPress, IsTheClickOnTheFocusedButton) {
  const PressCase& c = GetParam();
  TestGame game;
  game.g().GameScreen = c.screen;
  game.Frames(1);
  for (int key : c.keys) Press(game, key);
  Press(game, vk::Return);
  EXPECT_EQ(game.g().GameScreen, c.opens) << c.what;
  EXPECT_EQ(game.g().MouseX, 0) << "the pointer stays where the mouse left it";
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, FocusPress,
    testing::Values(
        PressCase{"play: a quick game", game::gsMainMenu, {kDown}, game::gsBriefing},
        PressCase{"options", game::gsMainMenu, {kDown, kDown}, game::gsOptions},
        PressCase{"credits", game::gsMainMenu, {kDown, kUp}, game::gsCredits},
        PressCase{"back on the options: not the options under it",
                  game::gsOptions,
                  {kDown, kRight, kRight, kDown, kDown, kDown},
                  game::gsMainMenu},
        PressCase{"keys", game::gsOptions, {kUp, kRight, kRight, kDown, kDown}, game::gsKeys},
        PressCase{
            "Enter before any arrow presses nothing", game::gsMainMenu, {}, game::gsMainMenu}));

TEST(Focus, APressThatOpensAScreenShowsTheFocusOnItsFirstButton) {
  TestGame game;
  game.Frames(1);
  Press(game, kDown);
  Press(game, kDown);
  Press(game, vk::Return);
  ASSERT_EQ(game.g().GameScreen, game::gsOptions);
  EXPECT_EQ(Focused(game), "(first)");
  Press(game, kDown);
  EXPECT_EQ(Focused(game), "effects85") << "the focus moves on from the first";
}

TEST(Focus, BackOnTheMainMenuAsksWithTheFocusOnNo) {
  TestGame game;
  game.Frames(1);
  for (int key : {kDown, kRight, kDown}) Press(game, key);
  ASSERT_EQ(Focused(game), "back");
  Press(game, vk::Return);
  ASSERT_TRUE(game.g().QuitConfirm);
  EXPECT_EQ(Focused(game), "(first)");
  Press(game, vk::Return);
  EXPECT_FALSE(game.g().QuitConfirm) << "Enter said no";
  EXPECT_FALSE(game.shell->Ended());
}

// The play button of the slots screen on a slot whose money is not a number: the start fails
// to the error box, and the pointer is still where the mouse left it.
TEST(Focus, AFailedPressLeavesThePointerWhereItWas) {
  TestGame game;
  const std::string slots = game.data.File("Partie.txt");
  std::string bytes = ReadBytes(slots);
  size_t start = 0;
  for (int line = 1; line < 27 * 5 + 4; ++line) start = bytes.find("\r\n", start) + 2;
  bytes.replace(start, bytes.find("\r\n", start) - start, "abc");
  WriteBytes(slots, bytes);
  game.MoveTo(30, 40);
  game.g().GameScreen = game::gsSlots;
  game.g().SlotIndex = 5;
  game.Frames(1);
  for (int key : {kRight, kRight, kRight}) Press(game, key);
  ASSERT_EQ(Focused(game), "play");
  Press(game, vk::Return);
  EXPECT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(game.g().GameScreen, game::gsSlots);
  EXPECT_EQ(game.g().MouseX, 30);
  EXPECT_EQ(game.g().MouseY, 40);
}

TEST(Focus, AMouseMoveHidesItAndTheNextArrowShowsItWhereItWas) {
  TestGame game;
  game.Frames(1);
  Press(game, kDown);
  Press(game, kDown);
  ASSERT_EQ(Focused(game), "options");
  game.MoveTo(10, 10);
  game.Frames(1);
  EXPECT_EQ(Focused(game), "(hidden)");
  Press(game, vk::Return);
  EXPECT_EQ(game.g().GameScreen, game::gsMainMenu) << "a hidden focus presses nothing";
  Press(game, kLeft);
  EXPECT_EQ(Focused(game), "options");
}

TEST(Focus, LeavesTheScreensTheirOwnKeys) {
  TestGame game;
  game.Frames(1);
  Press(game, kDown);
  Press(game, vk::Letter('A'));
  EXPECT_EQ(game.g().Keys.PlayerName, "a") << "the name still takes its letters";

  // The keys screen's waiting action takes the arrow as its key.
  game.g().GameScreen = game::gsKeys;
  game.Frames(1);
  game.ClickAt(300, 85);
  ASSERT_TRUE(game.f().AwaitedAction);
  Press(game, kLeft);
  EXPECT_FALSE(game.f().AwaitedAction);
  EXPECT_EQ(game.f().Cx.bindings[shell::Action::MoveUp], platform::place::Left);

  // The slots screen's Up and Down choose the row; its Enter starts the slot chosen.
  game.g().GameScreen = game::gsSlots;
  game.g().SlotIndex = 3;
  game.Frames(1);
  Press(game, kDown);
  EXPECT_EQ(game.g().SlotIndex, 4);
  EXPECT_EQ(Focused(game), "row");
  Press(game, vk::Return);
  EXPECT_EQ(game.g().GameScreen, game::gsBriefing);
}

TEST(Focus, EnterAppliesTheShopCodeWhileOneIsTyped) {
  TestGame game;
  game.g().GameScreen = game::gsShop;
  game.g().Money = 1000;
  game.Frames(1);
  Press(game, kDown);
  ASSERT_EQ(Focused(game), "fireDown");
  game.g().Keys.CodeEntryActive = true;
  Press(game, vk::Numpad0 + 1);
  Press(game, kDown);
  EXPECT_EQ(Focused(game), "fireDown") << "the arrows wait for the code too";
  Press(game, vk::Return);
  EXPECT_FALSE(game.g().Keys.CodeEntryActive);
  EXPECT_FALSE(game.g().OwnsDown) << "the Enter of the code bought nothing";
  Press(game, vk::Return);
  EXPECT_TRUE(game.g().OwnsDown);
}

}  // namespace
}  // namespace tw::test
