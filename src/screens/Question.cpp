// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Question.h"

#include "platform/text/Translate.h"
#include "screens/Form.h"

namespace tw::screens {

bool Asking(const Form& f) {
  return f.Asking.asked != Question::None;
}

void Ask(Form& f, Question question) {
  f.Asking.asked = question;
}

void Answer(Form& f, bool yes, const shell::InputEvent& answer) {
  const Question asked = f.Asking.asked;
  f.Asking.asked = Question::None;
  for (size_t i = 0; i < shell::kHeldThroughAnswer.size(); ++i) {
    f.Asking.pressesAtAnswer[shell::kHeldThroughAnswer[i]] = answer.pressesAtAnswer[i];
  }
  if (!yes) return;
  switch (asked) {
    case Question::ResetSlots:
      // While the file cannot be read, its tables are not the file: nothing is written.
      if (!f.G.Slots.ReadFailed) f.G.Slots.ResetSlots();
      break;
    case Question::ResetBestScores:
      f.G.Scores.ResetBestScores();
      break;
    case Question::None:
      break;
  }
}

const char* QuestionText(const Form& f) {
  switch (f.Asking.asked) {
    case Question::ResetSlots:
      return _("Effacer les dix parties sauvegardées ?");
    case Question::ResetBestScores:
      return _("Effacer les dix meilleurs scores ?");
    case Question::None:
      break;
  }
  return "";
}

bool KeyDownSinceQuestion(const Form& f, int virtualKey) {
  const platform::KeyReading& key = f.Cx.in.Key(virtualKey);
  if (!key.held) return false;
  const auto seen = f.Asking.pressesAtAnswer.find(virtualKey);
  return seen == f.Asking.pressesAtAnswer.end() || seen->second != key.presses;
}

}  // namespace tw::screens
