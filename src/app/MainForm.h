// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window: its state, its event handlers and the frame of every screen.

#include <cstdint>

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
  // Reads the frame's commands (Cx.in), fills the back buffer with index 0, then runs the frame
  // of the current screen; while a reset asks its question, no screen runs: the question shows
  // over the frame that asked.
  void DrawFrame();
  void FlipFrame();
  // The fade to black, then the end of the program.
  void CloseWithFade();

  bool Closed() const { return closed_; }
  const QuestionBox& Question() const { return question_; }
  void Close() { closed_ = true; }

 private:
  bool closed_ = false;
  QuestionBox question_;
  shell::Controller controller_;
};

}  // namespace tw::app
