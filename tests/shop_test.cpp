// SPDX-License-Identifier: GPL-3.0-or-later
// The shop driven by clicks and typed codes on the headless game.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "TestGame.h"
#include "screens/LevelCodes.h"
#include "screens/Notice.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using game::GameState;

// A game standing in the shop with the given money and nothing bought.
void OpenShop(TestGame& game, int money) {
  // The bars start at 5 and the missiles at 10, low enough that what the tests expect is a plain
  // sum: 10 missiles plus the 20 bought make 30. A test that needs other values overwrites them
  // after this call.
  auto& g = game.g();
  g.GameScreen = game::gsShop;
  g.Money = money;
  g.Score = 1000;
  g.Level = 3;
  g.Lives = 2;
  g.Health = g.Air = g.Fuel = 5;
  g.Missiles = 10;
  g.FireSimple = true;
  // One frame runs with these values before the test changes anything or sends its first click.
  game.Frames(1);
}

// One click at (x, y) and what must follow. `before` changes the opening state, and `moneyAfter`
// tells a paid click from a refused one: with the down shot at 350, a purse of 400 drops to 50,
// while 349 stays 349.
struct PurchaseCase {
  const char* what;
  int money;
  std::function<void(GameState&)> before;
  int x, y;
  std::function<bool(const GameState&)> bought;  // checked after the click
  int moneyAfter;
};

class ShopPurchases : public testing::TestWithParam<PurchaseCase> {};

// The order matters: `before` must come after OpenShop, which would otherwise overwrite its
// values, and the check comes straight after the click with no further frame asked for. That is
// how a fuel of 51 can still be seen before a frame caps it.
TEST_P(ShopPurchases, BuyWhenAffordableAndAllowed) {
  const PurchaseCase& c = GetParam();
  TestGame game;
  OpenShop(game, c.money);
  // Calling an empty std::function throws, so a case may leave `before` empty instead of passing
  // Nothing.
  if (c.before) c.before(game.g());
  game.ClickAt(c.x, c.y);
  EXPECT_TRUE(c.bought(game.g())) << c.what;
  EXPECT_EQ(game.g().Money, c.moneyAfter) << c.what;
}

auto Nothing = [](GameState&) {};

INSTANTIATE_TEST_SUITE_P(
    Items, ShopPurchases,
    testing::Values(
        PurchaseCase{"down shot, 1 short", 349, Nothing, 108, 270,
                     [](const GameState& g) { return !g.FireDown && !g.OwnsDown; }, 349},
        PurchaseCase{"down shot, exact money", 350, Nothing, 108, 270,
                     [](const GameState& g) { return g.FireDown && g.OwnsDown && g.FireSimple; },
                     0},
        PurchaseCase{"down shot, left edge inclusive", 400, Nothing, 100, 265,
                     [](const GameState& g) { return g.OwnsDown; }, 50},
        PurchaseCase{"down shot, one pixel left", 400, Nothing, 99, 265,
                     [](const GameState& g) { return !g.OwnsDown; }, 400},
        PurchaseCase{"down shot, bottom-right corner inclusive", 400, Nothing, 117, 280,
                     [](const GameState& g) { return g.OwnsDown; }, 50},
        PurchaseCase{"down shot owned", 1000, [](GameState& g) { g.OwnsDown = true; }, 108, 270,
                     [](const GameState& g) { return !g.FireDown; }, 1000},
        PurchaseCase{
            "double shot", 600, Nothing, 108, 295,
            [](const GameState& g) { return g.FireDouble && g.OwnsDouble && !g.FireSimple; }, 100},
        PurchaseCase{"double after triple", 5000, [](GameState& g) { g.OwnsTriple = true; }, 108,
                     295, [](const GameState& g) { return !g.OwnsDouble; }, 5000},
        PurchaseCase{"triple replaces double", 700,
                     [](GameState& g) {
                       g.FireDouble = g.OwnsDouble = true;
                       g.FireSimple = false;
                     },
                     108, 318,
                     [](const GameState& g) {
                       return g.FireTriple && !g.FireDouble && g.OwnsDouble && g.OwnsTriple;
                     },
                     50},
        PurchaseCase{"quadruple", 950, Nothing, 108, 340,
                     [](const GameState& g) {
                       return g.FireQuad && g.OwnsQuad && !g.FireSimple && !g.FireTriple;
                     },
                     0},
        PurchaseCase{"health 10 becomes 20", 50, [](GameState& g) { g.Health = 10; }, 440, 230,
                     [](const GameState& g) { return g.Health == 20; }, 0},
        PurchaseCase{"health 11 stays", 50, [](GameState& g) { g.Health = 11; }, 440, 230,
                     [](const GameState& g) { return g.Health == 11; }, 50},
        PurchaseCase{"air 31 becomes 41", 20, [](GameState& g) { g.Air = 31; }, 440, 255,
                     [](const GameState& g) { return g.Air == 41; }, 0},
        PurchaseCase{"fuel 41 becomes 51 until the next frame", 50,
                     [](GameState& g) { g.Fuel = 41; }, 440, 280,
                     [](const GameState& g) { return g.Fuel == 51; }, 0},
        PurchaseCase{"missiles", 25, Nothing, 440, 300,
                     [](const GameState& g) { return g.Missiles == 30; }, 5},
        PurchaseCase{"a life", 150, Nothing, 480, 370,
                     [](const GameState& g) { return g.Lives == 3; }, 0},
        PurchaseCase{"four lives block the life", 1000, [](GameState& g) { g.Lives = 4; }, 480, 370,
                     [](const GameState& g) { return g.Lives == 4; }, 1000},
        PurchaseCase{"air raid", 500, Nothing, 480, 395,
                     [](const GameState& g) { return g.AirRaids == 1; }, 0},
        PurchaseCase{"invincibility", 100, Nothing, 480, 420,
                     [](const GameState& g) { return g.Invincibilities == 1; }, 0},
        PurchaseCase{"special", 150, Nothing, 480, 440,
                     [](const GameState& g) { return g.Specials == 1; }, 0},
        PurchaseCase{"superfast", 100, Nothing, 480, 465,
                     [](const GameState& g) { return g.SuperFasts == 1; }, 0},
        PurchaseCase{"laser", 500, Nothing, 480, 490,
                     [](const GameState& g) { return g.Lasers == 1; }, 0},
        PurchaseCase{"down shot by its label", 400, Nothing, 220, 270,
                     [](const GameState& g) { return g.OwnsDown; }, 50},
        PurchaseCase{"down shot between its box and its label", 400, Nothing, 121, 272,
                     [](const GameState& g) { return g.OwnsDown; }, 50},
        PurchaseCase{"missiles by the end of their label", 25, Nothing, 590, 300,
                     [](const GameState& g) { return g.Missiles == 30; }, 5},
        PurchaseCase{"laser by its label", 500, Nothing, 560, 487,
                     [](const GameState& g) { return g.Lasers == 1; }, 0},
        PurchaseCase{"far right of the laser's label: nothing", 500, Nothing, 700, 487,
                     [](const GameState& g) { return g.Lasers == 0; }, 500},
        PurchaseCase{"model row at 4000 points is absent", 0, [](GameState& g) { g.Score = 4000; },
                     150, 430,
                     [](const GameState& g) { return g.SubModel == 0 && g.Score == 4000; }, 0},
        PurchaseCase{"model 2 above 4000 points", 0, [](GameState& g) { g.Score = 4001; }, 350, 430,
                     [](const GameState& g) { return g.SubModel == 2; }, 0},
        PurchaseCase{"model 1", 0, [](GameState& g) { g.Score = 4001; }, 250, 430,
                     [](const GameState& g) { return g.SubModel == 1; }, 0},
        PurchaseCase{"the gap at x 298", 0,
                     [](GameState& g) {
                       g.Score = 4001;
                       g.SubModel = 1;
                     },
                     298, 430, [](const GameState& g) { return g.SubModel == 1; }, 0}));

// Purchases may push a bar past its limit; the next frame brings it back. Fuel goes from 41 to 51
// and ends at 42, and the money covers both clicks: 100 less 50 for fuel and 20 for missiles.
TEST(Shop, EachFrameCapsTheBarsAndSoundsFollowPurchases) {
  TestGame game;
  OpenShop(game, 100);
  game.g().Fuel = 41;
  // Drops the lines logged while the game started and the shop opened, because the log is compared
  // as a whole below.
  game.ClearAudioLog();
  game.ClickAt(440, 280);
  game.ClickAt(440, 300);
  // Sounds whose files are missing stay silent and leave no line.
  std::vector<std::string> expected;
  // The order follows the clicks, fuel then missiles. A handle of 0 means the sound was not
  // loaded, so no line is expected for it.
  for (shell::Sound s : {shell::SndFuel, shell::SndMissiles}) {
    const int handle = game.f().Cx.sounds.handles[s];
    if (handle) expected.push_back("PlaySound " + game.h.SoundName(handle));
  }
  EXPECT_EQ(game.h.audioLog, expected);
  // Both values are set above their caps without a purchase, which shows that the cap belongs to
  // the frame and not to the buying: air 50 falls to 42 and health 30 to 21.
  game.g().Air = 50;
  game.g().Health = 30;
  game.Frames(1);
  EXPECT_EQ(game.g().Fuel, 42);
  EXPECT_EQ(game.g().Air, 42);
  EXPECT_EQ(game.g().Health, 21);
}

// A refusal plays its sound and says why, on the screen and in the dump, for a second.
TEST(Shop, ARefusedPurchaseSoundsAndSaysWhyForASecond) {
  struct Case {
    const char* what;
    int money;
    std::function<void(GameState&)> before;
    int x, y;
    const char* why;
  };
  const Case cases[] = {
      {"missiles, 19 $", 19, Nothing, 520, 300, "Pas assez d'argent"},
      {"a fifth life", 1000, [](GameState& g) { g.Lives = 4; }, 560, 370, "Déjà au maximum"},
      {"the double shot owned, no money", 0, [](GameState& g) { g.OwnsDouble = true; }, 200, 295,
       "Déjà au maximum"},
  };
  for (const Case& c : cases) {
    TestGame game;
    OpenShop(game, c.money);
    c.before(game.g());
    game.ClearAudioLog();
    game.ClickAt(c.x, c.y);
    EXPECT_EQ(game.g().Money, c.money) << c.what;
    const int handle = game.f().Cx.sounds.handles[shell::SndRefused];
    ASSERT_NE(handle, 0) << "the refusal has its sound";
    EXPECT_EQ(game.h.audioLog, std::vector<std::string>{"PlaySound " + game.h.SoundName(handle)})
        << c.what;
    std::vector<platform::DrawnText> drawn;
    game.fonts->RecordDrawnTexts(&drawn);
    game.Frames(1);
    game.fonts->RecordDrawnTexts(nullptr);
    EXPECT_TRUE(std::any_of(drawn.begin(), drawn.end(), [&](const platform::DrawnText& t) {
      return t.text == c.why;
    })) << c.what;
    EXPECT_EQ(screens::ToldNotice(game.f()), c.why) << c.what;
    game.Ms(1000);
    EXPECT_EQ(screens::ToldNotice(game.f()), "") << c.what << ": gone after a second";
  }
}

// The colour must follow the money on each side of the price of 350, grey at 349 and lime at 350.
TEST(Shop, LabelsGreyUntilAffordable) {
  // The area starts at x 125, to the right of the button, which ends at x 117, so only the label's
  // pixels are counted.
  const platform::Rect downLabel{125, 264, 320, 284};
  TestGame game;
  OpenShop(game, 349);
  game.Frames(1);
  EXPECT_EQ(CountColour(game, downLabel, platform::color::Lime), 0);
  // A floor of 20 pixels proves that text was drawn without tying the test to exact letter shapes;
  // the other colour must be wholly absent.
  EXPECT_GT(CountColour(game, downLabel, platform::color::Grey), 20);
  // The money changes without a click, so one frame alone has to recolour the label.
  game.g().Money = 350;
  game.Frames(1);
  EXPECT_GT(CountColour(game, downLabel, platform::color::Lime), 20);
  EXPECT_EQ(CountColour(game, downLabel, platform::color::Grey), 0);
}

TEST(Shop, ExitEmptiesThePlayfieldAndOpensTheBriefing) {
  TestGame game;
  OpenShop(game, 0);
  auto& g = game.g();
  // Both fields get values that differ from the expected result, so the checks below can pass only
  // if leaving the shop resets them.
  g.BriefingTimer = 1234;
  g.DeathNoAir = true;
  game.ClickAt(170, 562);
  EXPECT_EQ(g.GameScreen, game::gsBriefing);
  EXPECT_EQ(g.BriefingTimer, game::kNotRunning);
  EXPECT_FALSE(g.DeathNoAir);
}

// Opens the hidden entry, puts `code` in it and presses Enter for one frame.
void EnterCode(TestGame& game, const std::string& code) {
  // The ASSERT that follows returns from this helper only, not from the calling test, whose own
  // checks still run. It also needs the helper to return void.
  game.ClickAt(700, 500);
  ASSERT_TRUE(game.g().Keys.CodeEntryActive);
  // Setting the text directly skips the keyboard, so capitals, blanks and very long texts reach
  // the check unchanged.
  game.g().Keys.ShopCodeText = code;
  game.Hold(platform::vk::Return);
  game.Frames(1);
  game.Release(platform::vk::Return);
}

// A code and the single change it must make to the state left by OpenShop.
struct CodeCase {
  std::string code;
  std::function<bool(const GameState&)> granted;
};

// A new game for each code keeps the sums simple: "thon" takes missiles from 10 to 60, "raie"
// health from 5 to 6, "abysses" money from 0 to 20. The level must stay at 3, since other texts
// entered here act as level jumps.
TEST(ShopCodes, EachWordGrantsOneUnitAndClosesTheEntry) {
  const CodeCase cases[] = {
      {"scaphandre", [](const GameState& g) { return g.Invincibilities == 1; }},
      {"algue", [](const GameState& g) { return g.Lasers == 1; }},
      {"crevettes", [](const GameState& g) { return g.SuperFasts == 1; }},
      {"Nautile", [](const GameState& g) { return g.Specials == 1; }},
      {"nautile", [](const GameState& g) { return g.Specials == 1; }},
      {"thon", [](const GameState& g) { return g.Missiles == 60; }},
      {"raie", [](const GameState& g) { return g.Health == 6; }},
      {"flot", [](const GameState& g) { return g.Fuel == 6; }},
      {"abysses", [](const GameState& g) { return g.Money == 20; }},
  };
  for (const CodeCase& c : cases) {
    TestGame game;
    OpenShop(game, 0);
    EnterCode(game, c.code);
    EXPECT_TRUE(c.granted(game.g())) << c.code;
    EXPECT_EQ(game.g().Level, 3) << c.code;
    EXPECT_FALSE(game.g().Keys.CodeEntryActive) << c.code;
    EXPECT_EQ(game.g().Keys.ShopCodeText, "") << c.code;
  }
}

TEST(ShopCodes, TypedLettersAndLevelJumps) {
  TestGame game;
  OpenShop(game, 0);
  game.ClickAt(790, 590);  // clamped to (768, 568): still the corner
  ASSERT_TRUE(game.g().Keys.CodeEntryActive);
  // Each key is held for one frame and released before the next, so it counts once. The keys are
  // given as capitals, yet the text collects small letters, which is the form "thon" needs.
  for (char key : std::string("THON")) {
    game.Hold(key);
    game.Frames(1);
    game.Release(key);
  }
  EXPECT_EQ(game.g().Keys.ShopCodeText, "thon");
  game.Hold(platform::vk::Return);
  game.Frames(1);
  game.Release(platform::vk::Return);
  EXPECT_EQ(game.g().Missiles, 60);

  // Texts that are not words are taken as level codes. The empty text and 123 both lead to level
  // 1, and LevelCode gives the codes for 17 and 42.
  const std::pair<std::string, int> jumps[] = {
      {screens::LevelCode(17), 17}, {"", 1}, {"123", 1}, {screens::LevelCode(42), 42}};
  for (const auto& [code, level] : jumps) {
    // The level returns to 3 before each jump; otherwise the second jump to level 1 would pass
    // without doing anything. The 9 is a marker that a full level start would be likely to change.
    game.g().Level = 3;
    game.g().ShipsToSink = 9;
    EnterCode(game, code);
    EXPECT_EQ(game.g().Level, level) << code;
    EXPECT_EQ(game.g().ShipsToSink, 9) << "only the level changes";
  }
}

// The texts cover letters, a blank between digits, a blank at the end, and fifty sevens, which are
// all digits but too large for an integer.
TEST(ShopCodes, NotANumberShowsTheErrorAndKeepsTheEntryOpen) {
  const std::string cases[] = {"abc", "12 34", std::string(50, 'q'), std::string(50, '7'), " 5 "};
  for (const std::string& code : cases) {
    TestGame game;
    OpenShop(game, 0);
    EnterCode(game, code);
    // ASSERT stops the test here if no box was shown, before the next line reads element 0.
    ASSERT_EQ(game.h.messageBoxes.size(), 1u) << code;
    EXPECT_EQ(game.h.messageBoxes[0].text, "'" + code + "' n'est pas une valeur entière correcte");
    EXPECT_EQ(game.g().Level, 3) << code;
    EXPECT_EQ(game.g().Keys.ShopCodeText, code);
    EXPECT_TRUE(game.g().Keys.CodeEntryActive);

    // Backspace corrects the text; the game goes on.
    game.g().Keys.ShopCodeText = screens::LevelCode(5) + "x";
    // One press removes one character, the "x", and leaves the valid code for level 5. The count
    // of boxes must then still be 1, so the second Enter raised no error.
    game.Hold(platform::vk::Back);
    game.Frames(1);
    game.Release(platform::vk::Back);
    game.Hold(platform::vk::Return);
    game.Frames(1);
    game.Release(platform::vk::Return);
    EXPECT_EQ(game.g().Level, 5) << code;
    EXPECT_EQ(game.h.messageBoxes.size(), 1u);
  }
}

TEST(ShopCodes, TheEntryStaysOpenAcrossVisitsAndBackspaceEditsIt) {
  TestGame game;
  OpenShop(game, 0);
  game.ClickAt(700, 500);
  game.g().Keys.ShopCodeText = "ab";
  game.g().Keys.PlayerName = "marin";
  game.ClickAt(100, 540);  // exit
  game.g().GameScreen = game::gsGameOver;
  game.g().Score = 0;  // qualifies: the name entry reads the keys
  game.Frames(1);      // the screen opens before Backspace goes down
  game.Hold(platform::vk::Back);
  game.Frames(1);
  game.Release(platform::vk::Back);
  game.g().GameScreen = game::gsMainMenu;
  game.Frames(1);
  game.Hold(platform::vk::Back);
  game.Frames(1);
  game.Release(platform::vk::Back);
  EXPECT_EQ(game.g().Keys.ShopCodeText, "");
  EXPECT_EQ(game.g().Keys.PlayerName, "marin");
  EXPECT_TRUE(game.g().Keys.CodeEntryActive);
}

}  // namespace
}  // namespace tw::test
