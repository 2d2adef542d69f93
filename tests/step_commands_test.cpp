// SPDX-License-Identifier: GPL-3.0-or-later
// A step reads nothing but its Commands: the key presses, pointer moves and clicks since the
// last step are in them, in order, with the clock at each click and the frame's readings; and a
// second game given only those Commands goes through the same states.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestGame.h"
#include "screens/MenuButtons.h"
#include "screens/Variables.h"

namespace tw::test {
namespace {

namespace vk = platform::vk;
using shell::InputEvent;

TEST(StepCommands, AFrameHoldsTheEventsSinceTheLastStepInOrderWithTheClockAtTheClick) {
  TestGame game;
  game.Frames(1);
  game.h.MoveMouse(120, 80);
  game.h.HoldKey(vk::Letter('A'));
  game.h.ClickMouse();
  const uint32_t clickedAt = game.h.Now();
  game.shell->Step();

  const shell::Commands& step = game.shell->LastStep();
  const std::vector<InputEvent> expected = {
      {.kind = InputEvent::PointerMove, .x = 120, .y = 80},
      {.kind = InputEvent::KeyPress, .key = vk::Letter('A'), .place = game.h.PlaceOf('A')},
      {.kind = InputEvent::Click, .at = clickedAt},
  };
  EXPECT_EQ(step.events, expected);
  EXPECT_TRUE(step.frame);
  EXPECT_TRUE(step.KeyHeld(vk::Letter('A'))) << "the frame's readings come after its events";

  game.shell->Step();
  EXPECT_TRUE(game.shell->LastStep().events.empty()) << "each event is in one step only";

  game.ClickAt(200, 300);
  EXPECT_FALSE(game.shell->LastStep().frame) << "the events between two frames are a step";
  EXPECT_EQ(game.shell->LastStep().events.size(), 2u);

  game.Hold(vk::Escape);
  ASSERT_TRUE(game.shell->Ended());
  EXPECT_EQ(game.shell->LastStep().events.at(0).key, vk::Escape) << "the step that closed";
}

// The presses of the keys held through an answer are read only for the event that answers.
TEST(StepCommands, OnlyTheAnswerToAQuestionCarriesThePressesOfTheKeysHeldThroughIt) {
  TestGame game;
  game.g().GameScreen = game::gsBestScores;
  game.ClickAt(screens::kBestScoresResetZone.xMin + 5, screens::kBestScoresResetZone.yMin + 5);
  game.Frames(1);  // the question is drawn
  game.Hold(vk::Control);
  game.Release(vk::Control);
  game.Hold(vk::Letter('B'));
  EXPECT_EQ(game.shell->LastStep().events.at(0).pressesAtAnswer, (std::array<uint32_t, 2>{}))
      << "a key that does not answer";
  game.Hold(vk::Return);
  const InputEvent& answer = game.shell->LastStep().events.at(0);
  EXPECT_EQ(answer.pressesAtAnswer, (std::array<uint32_t, 2>{1, 1}));
  EXPECT_FALSE(screens::Asking(game.f()));
}

TEST(StepCommands, AGameGivenOnlyItsStepsCommandsGoesThroughTheSameStates) {
  TestGame live(5), again(5);
  // The second game's own clock is elsewhere: a step that read it would be seen.
  again.h.Sleep(12345);

  std::vector<shell::Commands> steps;
  std::vector<std::vector<std::string>> states;
  const auto keep = [&] {
    steps.push_back(live.shell->LastStep());
    states.push_back(screens::DumpVariables(live.f()));
  };
  live.ClickAt(screens::kPlayZone.xMin + 5, screens::kPlayZone.yMin + 5);
  keep();
  for (int i = 0; i < 1000 && live.g().GameScreen != game::gsPlay; ++i) {
    live.Frames(1);
    keep();
  }
  ASSERT_EQ(live.g().GameScreen, game::gsPlay);
  live.Hold('W');
  live.h.HoldKey(vk::Up);
  for (int i = 0; i < 20; ++i) {
    live.Frames(1);
    keep();
  }
  live.Release(vk::Up);
  live.ClickAt(730, 15);  // the invincibility's cell
  keep();
  live.MoveTo(300, 200);
  keep();
  for (int i = 0; i < 20; ++i) {
    live.Frames(1);
    keep();
  }
  ASSERT_TRUE(live.g().InvincibleActive);

  for (size_t i = 0; i < steps.size(); ++i) {
    again.f().Step(steps[i]);
    if (steps[i].frame) again.f().FlipFrame();
    ASSERT_EQ(screens::DumpVariables(again.f()), states[i]) << "after step " << i;
  }
  EXPECT_EQ(again.h.LastFrame().pixels, live.h.LastFrame().pixels);
}

}  // namespace
}  // namespace tw::test
