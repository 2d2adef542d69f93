// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The question a reset asks before it erases the player's saved games or best scores. While it
// shows, the screen under it stands still: only its yes and no act (see app/QuestionBox).

#include <cstdint>
#include <map>

#include "platform/Platform.h"

namespace tw::screens {

struct Form;

enum class Question : uint8_t { None, ResetSlots, ResetBestScores };

struct PendingQuestion {
  Question asked = Question::None;
  // By virtual key: its presses when the last question was answered. A key held then (Enter
  // that said yes, Ctrl that asked) counts as up until it is pressed again.
  std::map<int, uint32_t> pressesAtAnswer;
};

// The keys a screen behind a question reads and that may still be held once it is answered.
inline constexpr int kHeldThroughQuestion[] = {platform::vk::Return, platform::vk::Control};

bool Asking(const Form& f);
void Ask(Form& f, Question question);
// Yes does the reset asked about; no leaves everything as it was. The answer comes with an
// event, between frames: `keysNow` holds the presses of kHeldThroughQuestion at that moment.
void Answer(Form& f, bool yes, const platform::KeyReadings& keysNow);
// The question in the player's language; empty while none is asked.
const char* QuestionText(const Form& f);
// A key held now and pressed since the last question was answered.
bool KeyDownSinceQuestion(const Form& f, int virtualKey);

}  // namespace tw::screens
