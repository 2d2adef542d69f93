// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the play actions: the keys screen reached from the options, binding by a click
// and a key, swaps, the defaults, and play through the bindings.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "app/PadControls.h"
#include "platform/input/KeyPlaces.h"
#include "play_fixture.h"
#include "screens/Variables.h"
#include "shell/Bindings.h"

namespace tw::test {
namespace {

using shell::Action;
namespace place = platform::place;
namespace vk = platform::vk;

// Checks the key bindings at three levels: the binding rules alone, the keys screen driven by
// clicks and key presses, and play or the pad using the result. The rules are tried on plain
// Bindings values, with Defaults as the reference for what must stay the same. The screen tests
// work on the running game's own bindings: a click on a row makes its action wait, and the next
// suitable key is bound to it. The coordinates below are where those clicks land.
constexpr int kTouchesX = 680, kTouchesY = 240;  // the options screen's way to the keys
constexpr int kDefaultsX = 680, kDefaultsY = 90;
constexpr int kBackX = 680, kBackY = 400;

// A click on an action's row of the keys screen.
void ClickAction(TestGame& game, Action action) {
  // Rows are 20 pixels apart in the order of the Action values, so value 0 is clicked at y = 85
  // and value 3 at y = 145.
  game.ClickAt(300, 85 + 20 * static_cast<int>(action));
  game.Frames(1);
}

// The key is held over one frame so that the screen sees it down, then let go so that it can't
// count for the next press.
void PressKey(TestGame& game, int virtualKey) {
  game.Hold(virtualKey);
  game.Frames(1);
  game.Release(virtualKey);
}

// The defaults are asked of a platform, so the tests compare with what the shell works out rather
// than with a list written here.
shell::Bindings Defaults() {
  platform::Headless h;
  return shell::DefaultBindings(h);
}

TEST(Bindings, BindingSwapsWithTheActionThatHadTheKeyAndNeverTakesEscapeOrEnter) {
  struct Case {
    const char* what;
    Action action;
    int place;
    Action swapped;  // the action that takes the old key, or `action` itself when none does
  };
  const Case cases[] = {
      {"a free key", Action::Fire, place::Letter('A'), Action::Fire},
      {"the bomb's key", Action::Fire, place::Letter('X'), Action::Bomb},
      {"an arrow", Action::Pause, place::Left, Action::MoveLeft},
      {"its own key", Action::Save, place::F3, Action::Save},
  };
  for (const Case& c : cases) {
    shell::Bindings b = Defaults();
    // Read before Bind, which overwrites it: this is the key the other action must receive in a
    // swap.
    const int old = b[c.action];
    shell::Bind(b, c.action, c.place);
    EXPECT_EQ(b[c.action], c.place) << c.what;
    // When no other action had the key, swapped is the action itself and the line only repeats the
    // new key. For the bomb's key, Bomb must now hold what Fire had.
    EXPECT_EQ(b[c.swapped], c.swapped == c.action ? c.place : old) << c.what;
    EXPECT_TRUE(shell::Usable(b)) << c.what;
  }
  // Besides the keys kept for other jobs, 0 and Count are tried as values that stand for no
  // bindable key. The whole set is compared, so a refused key must not move another action either.
  for (int kept : {place::Escape, place::Return, place::KeypadEnter, 0, place::Count}) {
    shell::Bindings b = Defaults();
    shell::Bind(b, Action::Fire, kept);
    EXPECT_EQ(b, Defaults()) << kept;
  }
}

TEST(Bindings, UsableOnlyWithAKeyOfItsOwnForEveryAction) {
  EXPECT_TRUE(shell::Usable(Defaults()));
  shell::Bindings twice = Defaults();
  twice[Action::Fire] = twice[Action::Bomb];
  EXPECT_FALSE(shell::Usable(twice));
  shell::Bindings escape = Defaults();
  escape[Action::Pause] = place::Escape;
  EXPECT_FALSE(shell::Usable(escape));
  // An empty set gives no action a key, so it is refused like a doubled one.
  EXPECT_FALSE(shell::Usable(shell::Bindings{}));
}

TEST(Bindings, TextsWrittenForTheDefaultKeysNameTheKeysBoundNow) {
  platform::Headless h;
  const std::string pause = "Appuie sur 'P' pour reprendre la partie ou F3 pour la sauvegarder";
  EXPECT_EQ(shell::TellBoundKeys(Defaults(), h, pause), pause);
  shell::Bindings b = Defaults();
  shell::Bind(b, Action::Pause, place::Space);
  shell::Bind(b, Action::Save, place::Letter('S'));
  // Two keys change in one text. The quotes around the first belong to the text and stay, while
  // the key's name inside them is replaced.
  EXPECT_EQ(shell::TellBoundKeys(b, h, pause),
            "Appuie sur 'Espace' pour reprendre la partie ou S pour la sauvegarder");
  shell::Bind(b, Action::Fire, place::Letter('Q'));
  EXPECT_EQ(shell::TellBoundKeys(b, h, "la touche 'W' afin"), "la touche 'Q' afin");
}

TEST(KeysScreen, ReachedFromTheOptionsAndLeftByBack) {
  TestGame game;
  game.g().GameScreen = game::gsOptions;
  game.Frames(1);
  game.ClickAt(kTouchesX, kTouchesY);
  EXPECT_EQ(game.g().GameScreen, game::gsKeys);
  game.Frames(1);
  game.ClickAt(kBackX, kBackY);
  EXPECT_EQ(game.g().GameScreen, game::gsOptions) << "Back returns to the options";
}

TEST(KeysScreen, AClickThenAKeyBindsItSwappingWithTheActionThatHadIt) {
  TestGame game;
  game.g().GameScreen = game::gsKeys;
  game.Frames(1);
  // A reference to the bindings in force, so each check below sees what the clicks and keys have
  // just done.
  auto& bindings = game.f().Cx.bindings;
  ASSERT_EQ(bindings, Defaults()) << "the layout's defaults at start";

  PressKey(game, vk::Letter('A'));
  EXPECT_EQ(bindings, Defaults()) << "a key with no action waiting binds nothing";

  ClickAction(game, Action::Fire);
  EXPECT_EQ(game.f().AwaitedAction, Action::Fire);
  // Enter is refused but doesn't end the wait: the A pressed next is still taken for the fire.
  PressKey(game, vk::Return);
  PressKey(game, vk::Letter('A'));
  EXPECT_EQ(bindings[Action::Fire], place::Letter('A')) << "Enter keeps its job; A is bound";
  EXPECT_FALSE(game.f().AwaitedAction);

  ClickAction(game, Action::Bomb);
  PressKey(game, vk::Letter('A'));
  EXPECT_EQ(bindings[Action::Bomb], place::Letter('A'));
  // The swap works from the current keys, not the defaults: the bomb gives up X and the fire,
  // which had A, receives it.
  EXPECT_EQ(bindings[Action::Fire], place::Letter('X')) << "the fire takes the bomb's old key";

  ClickAction(game, Action::Pause);
  // The same row again takes the wait back, so the B that follows finds no action to bind.
  ClickAction(game, Action::Pause);
  PressKey(game, vk::Letter('B'));
  EXPECT_EQ(bindings[Action::Pause], place::Letter('P')) << "a second click stops the wait";

  game.ClickAt(kDefaultsX, kDefaultsY);
  EXPECT_EQ(bindings, Defaults());
  const auto dump = screens::DumpBindings(game.f());
  EXPECT_EQ(dump.front(), "Binding.MoveUp=Up");
  EXPECT_NE(std::find(dump.begin(), dump.end(), "Binding.Fire=W"), dump.end());
  EXPECT_NE(std::find(dump.begin(), dump.end(), "Binding.Abandon=F2"), dump.end());
}

// Each action's row answers from 10 px left of its label to x 600, over the 18 px of its
// text, and nowhere past them.
TEST(KeysScreen, EachRowAnswersOverItsWholeZoneAndNotBeyond) {
  TestGame game;
  game.g().GameScreen = game::gsKeys;
  game.Frames(1);
  struct Point {
    int x, dy;  // dy below the row's top
    bool answers;
  };
  const Point kPoints[] = {{190, 0, true},  {600, 17, true}, {190, 17, true},  {600, 0, true},
                           {189, 8, false}, {601, 8, false}, {400, -1, false}, {400, 18, false}};
  for (int row = 0; row < shell::kActions; ++row) {
    const auto action = static_cast<Action>(row);
    for (const Point& p : kPoints) {
      game.f().AwaitedAction.reset();
      game.ClickAt(p.x, 80 + 20 * row + p.dy);
      game.Frames(1);
      const bool awaits = game.f().AwaitedAction == action;
      EXPECT_EQ(awaits, p.answers) << "row " << row << " at " << p.x << ", +" << p.dy;
    }
  }
}

TEST(KeysScreen, TheDefaultsEndTheWaitForAKey) {
  TestGame game;
  game.g().GameScreen = game::gsKeys;
  game.Frames(1);
  ClickAction(game, Action::Fire);
  ASSERT_EQ(game.f().AwaitedAction, Action::Fire);
  game.ClickAt(kDefaultsX, kDefaultsY);
  game.Frames(1);
  EXPECT_FALSE(game.f().AwaitedAction);
  PressKey(game, vk::Letter('A'));
  EXPECT_EQ(game.f().Cx.bindings, Defaults()) << "the key after the defaults binds nothing";
}

TEST(KeysScreen, OnlyEscapeStillEndsTheGame) {
  TestGame game;
  game.g().GameScreen = game::gsKeys;
  game.Frames(1);
  // An action is left waiting on purpose, to show that Escape ends the game even then and isn't
  // taken as its key.
  ClickAction(game, Action::Fire);
  PressKey(game, vk::Escape);
  EXPECT_TRUE(game.shell->Ended());
}

TEST(KeysScreen, PlayAsksForTheActionsNotForTheKeys) {
  // The same presses of the action keys give the same game, whatever the keys are.
  const auto play = [](const shell::Bindings& bindings, int fire, int up) {
    // The same seed and no spawns in each run leave the bindings and the held keys as the only
    // differences, so the results can be compared exactly.
    PlayTest t(3);
    t.NoSpawns();
    t.cx().bindings = bindings;
    t.game.Hold(up);
    t.game.Hold(fire);
    t.Frames(12);
    t.game.Release(fire);
    t.game.Release(up);
    t.Frames(2);
    return std::pair{t.Sub().Y, t.g().Missiles};
  };
  shell::Bindings moved = Defaults();
  shell::Bind(moved, Action::Fire, place::Letter('A'));
  shell::Bind(moved, Action::MoveUp, place::Letter('E'));
  const auto withDefaults = play(Defaults(), vk::Letter('W'), vk::Up);
  EXPECT_EQ(play(moved, vk::Letter('A'), vk::Letter('E')), withDefaults);
  EXPECT_LT(withDefaults.first, 300) << "the submarine went up";
  // Moved bindings with the default keys held: the submarine must stay at its starting height of
  // 300.
  const auto oldKeys = play(moved, vk::Letter('W'), vk::Up);
  EXPECT_EQ(oldKeys.first, 300) << "the old keys do nothing once moved";
}

TEST(KeysScreen, ThePadsPlayButtonsHoldTheKeysOfTheirActions) {
  platform::Headless device;
  shell::Bindings bindings = Defaults();
  shell::Bind(bindings, Action::Fire, place::Letter('A'));
  app::PadControls pad(device);
  pad.Follow(app::PadContext::PlayKeyboard, bindings);
  device.PressPad(platform::PadButton::South, true);
  platform::Event event;
  ASSERT_TRUE(pad.PollEvent(event));
  // The pad reports a press as the place of the key bound to the action, so South gives A once the
  // fire has moved there.
  EXPECT_EQ(event.place, place::Letter('A'));
  EXPECT_TRUE(pad.KeyDown(vk::Place(place::Letter('A')))) << "south is the fire, where it is";
  device.PressPad(platform::PadButton::DpUp, true);
  EXPECT_TRUE(pad.KeyDown(vk::Place(place::Up)));
  shell::Bind(bindings, Action::MoveUp, place::Letter('E'));
  // The d-pad is still held from before. After this second Follow it must hold the new key and no
  // longer the old one, without another press.
  pad.Follow(app::PadContext::PlayKeyboard, bindings);
  EXPECT_TRUE(pad.KeyDown(vk::Place(place::Letter('E')))) << "the d-pad moves, whatever the keys";
  EXPECT_FALSE(pad.KeyDown(vk::Place(place::Up)));
}

TEST(KeysScreen, ChosenBindingsAreUsedWhenUsableAndKeptOnlyWhenNotTheDefaults) {
  shell::Bindings chosen = Defaults();
  shell::Bind(chosen, Action::Fire, place::Letter('A'));
  shell::Bindings twice = Defaults();
  twice[Action::Fire] = twice[Action::Bomb];
  struct Case {
    const char* what;
    std::optional<shell::Bindings> given;
    shell::Bindings inForce;
  };
  for (const Case& c : {Case{"none", std::nullopt, Defaults()}, Case{"chosen", chosen, chosen},
                        Case{"one key twice", twice, Defaults()}}) {
    TestGame game(1, false);
    // The choice is handed over before Start, and a set with one key twice is dropped there in
    // favour of the defaults.
    if (c.given) game.shell->UseBindings(*c.given);
    ASSERT_TRUE(game.shell->Start()) << c.what;
    EXPECT_EQ(game.f().Cx.bindings, c.inForce) << c.what;
    const auto kept = game.shell->BindingsToKeep();
    // Nothing is given to keep when the defaults are in force, and that includes the case where
    // the chosen set was refused.
    EXPECT_EQ(kept.has_value(), c.inForce != Defaults()) << c.what;
    if (kept) {
      EXPECT_EQ(*kept, c.inForce) << c.what;
    }
  }
}

}  // namespace
}  // namespace tw::test
