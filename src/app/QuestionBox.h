// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question of a reset (screens/Question), drawn by the game like its error box over the
// frame that asked it, which stays still until the answer. Yes: its button or Enter; no: its
// button or Escape. The pad's south and east come here as Enter and Escape (PadControls).

#include <cstdint>
#include <vector>

#include "platform/video/Surface.h"
#include "screens/Form.h"
#include "shell/Commands.h"

namespace tw::app {

class QuestionBox {
 public:
  // The frame that asked, when the question came up while it was drawn.
  void Freeze(const platform::Surface& frame) { under_ = frame.pixels; }
  // Draws the question over the frozen frame; the frame last shown when it was asked between
  // two frames (by a click).
  void Draw(screens::Form& f);
  // Whether the event, taken now, answers the question: a click on yes or no, Enter or Escape.
  // The program's top then reads the presses the answer carries (InputEvent::pressesAtAnswer).
  bool Answers(const screens::Form& f, const shell::InputEvent& event) const;
  // A click, key or pointer move while the question shows: it answers or does nothing.
  void Take(screens::Form& f, const shell::InputEvent& event);
  // After the answer: the next question freezes its own frame.
  void Forget();
  // Yes, then no, as last drawn; none before the question is drawn.
  const std::vector<platform::Rect>& Buttons() const { return buttons_; }

 private:
  std::vector<uint8_t> under_;
  std::vector<platform::Rect> buttons_;  // yes, then no, as last drawn
};

}  // namespace tw::app
