// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window: its state, its event handlers and the frame of every screen. A key, a
// click and a frame are each a step: the screens draw, ask and name the next screen into
// Cx.out, and the form delivers it (shell::Deliver) and moves to that screen before the handler
// returns.

#include <cstdint>
#include <functional>

#include "app/QuestionBox.h"
#include "screens/Form.h"
#include "shell/Controller.h"

namespace tw::app {

class TMainForm : public screens::Form {
 public:
  using Form::Form;

  // Opens the sound table, seeds the random generator, shows the main menu.
  void FormCreate(uint32_t seed);
  // Escape, on any screen: fade to black, then the window closes. While a reset asks its
  // question, Enter says yes and Escape no. On the keys screen, any other key (by its place on
  // the keyboard) goes to the action that waits for one.
  void FormKeyDown(int key, int place = 0);
  void FormMouseMove(int x, int y);
  // Every click runs the blocks of every screen, in a fixed order, at the time it comes; while
  // a reset asks its question, a click can only answer it.
  void FormClick();
  // Reads the frame's commands (Cx.in), runs the frame of the current screen, then draws what
  // it drew and makes what it asked for. Every screen but the play screen starts from a back
  // buffer cleared to colour 0; the play screen's background covers the whole frame, and the
  // play frame clears it itself when paused or when the background cannot be drawn
  // (ScreenRow::paintsWholeFrame). While a reset asks its question, no screen runs: the
  // question shows over the frame that asked.
  void DrawFrame();
  void FlipFrame();
  // The fade to black, then the end of the program.
  void CloseWithFade();

  // Any other step, run as the handlers run theirs (the tests start games through it).
  void RunStep(const std::function<void()>& step);

  bool Closed() const { return closed_; }
  const QuestionBox& Question() const { return question_; }
  void Close() { closed_ = true; }

 private:
  void keyDown(int key, int place);
  void click();
  void drawFrame();
  // Runs one step, then draws what it drew, makes what it asked for and moves to the screen it
  // named (Cx.out), even when the step fails.
  template <class Step>
  void Delivered(Step step);
  void moveOn();
  // The screen showing once the step in progress is over.
  uint8_t screen() const { return Cx.ScreenAfterStep(G.GameScreen); }

  bool closed_ = false;
  uint8_t framedScreen_ = UINT8_MAX;  // the screen of the last frame run
  QuestionBox question_;
  shell::Controller controller_;
};

}  // namespace tw::app
