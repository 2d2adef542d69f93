// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question a reset asks before it erases the player's saved games or best scores. While it
// shows, the screen under it stands still: only its yes and no act (see app/QuestionBox).

#include <cstdint>
#include <map>

#include "shell/Commands.h"

namespace tw::screens {

struct Form;

enum class Question : uint8_t { None, ResetSlots, ResetBestScores };

struct PendingQuestion {
  Question asked = Question::None;
  // By virtual key: its presses when the last question was answered. A key held then (Enter
  // that said yes, Ctrl that asked) counts as up until it is pressed again.
  std::map<int, uint32_t> pressesAtAnswer;
};

bool Asking(const Form& f);
void Ask(Form& f, Question question);
// Yes does the reset asked about; no leaves everything as it was. The answer comes with an
// event, between frames, which holds the presses of the keys a screen behind the question reads
// and that may still be held once it is answered (shell::kHeldThroughAnswer).
void Answer(Form& f, bool yes, const shell::InputEvent& answer);
// The question in the player's language; empty while none is asked.
const char* QuestionText(const Form& f);
// A key held now and pressed since the last question was answered.
bool KeyDownSinceQuestion(const Form& f, int virtualKey);

}  // namespace tw::screens
