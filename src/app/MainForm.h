// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window: its state and the steps of every screen. A step is the key presses,
// pointer moves and clicks that came since the last one, then a frame, all read from one
// shell::Commands: the events are taken one at a time as they come, each at once (the program's
// top reads the machine between them), and what the whole step drew and asked for into Cx.out is
// delivered once (shell::Deliver) when it ends. The form reads no clock and no device: the
// program's top (AppShell) puts everything a step reads in its Commands.

#include <cstdint>
#include <functional>
#include <optional>

#include "app/QuestionBox.h"
#include "screens/Form.h"
#include "shell/Commands.h"

namespace tw::app {

class TMainForm : public screens::Form {
 public:
  using Form::Form;

  // Opens the sound table, seeds the random generator, shows the main menu.
  void FormCreate(uint32_t seed);

  // One event of the step in progress, acted on at once; the screen moves to the one it named.
  // A key: Escape, on any screen, fades to black and the window closes; on the keys screen, any
  // other key (by its place on the keyboard) goes to the action that waits for one; else, on a
  // screen with buttons, the arrows move the focus and Enter presses it (screens/Focus). A click
  // runs the menu buttons where the screen's row says they answer, the screen's way back on Back,
  // then the screen's own click, each on the screen the one before it left. While a reset asks
  // its question, a click or key can only answer it.
  void Take(const shell::InputEvent& event);
  // Whether the event, taken now, answers the reset's question: it then carries the presses of
  // the keys held through the answer, which the program's top reads first.
  bool AnswersQuestion(const shell::InputEvent& event) const {
    return question_.Answers(*this, event);
  }
  // Ends the step with the frame of the current screen: `commands` (its events already taken)
  // becomes Cx.in, the frame runs, then what the whole step drew and asked for is delivered.
  // Every screen but the play screen starts from a back buffer cleared to colour 0; the play
  // screen's background covers the whole frame, and the play frame clears it itself when paused
  // or when the background cannot be drawn (ScreenRow::paintsWholeFrame). While a reset asks
  // its question, no screen runs: the question shows over the frame that asked.
  void Frame(const shell::Commands& commands);
  // Ends a step of events only (between two frames): what they asked for is delivered.
  void EndStep();
  // A whole step from its Commands, as a recorded run gives it: its events, then its frame.
  void Step(const shell::Commands& commands);
  void FlipFrame();
  // The fade to black, then the end of the program.
  void CloseWithFade();

  // Any other step, run as the events and frames run theirs (the tests start games through it).
  void RunStep(const std::function<void()>& step);

  bool Closed() const { return closed_; }
  const QuestionBox& Question() const { return question_; }
  void Close() { closed_ = true; }

  // The screen shows again after something else had the window (a demo): its next frame opens
  // it afresh, so that the keys held then type nothing.
  void ShowAfresh() { framedScreen_ = UINT8_MAX; }

 private:
  void keyDown(const shell::InputEvent& key);
  void pointerMove(int x, int y);
  void click(const shell::InputEvent& click);
  void menuButtons(int x, int y, bool playStarts);
  void drawFrame();
  // Runs one step, then draws what it drew, makes what it asked for and moves to the screen it
  // named (Cx.out), even when the step fails.
  template <class Work>
  void Delivered(Work step);
  void moveOn();
  // The screen showing once the step in progress is over.
  uint8_t screen() const { return Cx.ScreenAfterStep(G.GameScreen); }

  bool closed_ = false;
  // The press of the focused button by the event being taken, if it made one.
  std::optional<screens::FocusKeyResult> focusPress_;
  uint8_t framedScreen_ = UINT8_MAX;  // the screen of the last frame run
  QuestionBox question_;
};

}  // namespace tw::app
