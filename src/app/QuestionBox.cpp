// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuestionBox.h"

#include <algorithm>

#include "platform/boxes/MessageBoxPicture.h"
#include "platform/text/Translate.h"
#include "screens/Question.h"

namespace tw::app {

namespace {

constexpr const char* kCaption = N_("Réinitialiser");
constexpr const char* kYes = N_("Oui");
constexpr const char* kNo = N_("Non");

bool Inside(const platform::Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

// The answer's event comes between frames: the keys that may stay held through it are read as
// it comes.
void AnswerNow(screens::Form& f, bool yes) {
  platform::KeyReadings now{};
  for (const int key : screens::kHeldThroughQuestion) {
    now[static_cast<size_t>(key)].presses = f.Cx.pf.input.KeyPresses(key);
  }
  screens::Answer(f, yes, now);
}

}  // namespace

void QuestionBox::Draw(screens::Form& f) {
  platform::Surface& frame = f.Cx.dd.BackBuffer;
  if (under_.empty()) under_ = f.Cx.dd.PrimarySurface.pixels;
  if (under_.size() == frame.pixels.size())
    std::copy(under_.begin(), under_.end(), frame.pixels.begin());
  buttons_ = platform::DrawBoxWithButtons(frame, f.Cx.dd.SavedPalette, f.Cx.fonts, _(kCaption),
                                          screens::QuestionText(f), {_(kYes), _(kNo)});
  // The answer needs the pointer, even over a screen that hides it.
  f.Cx.SetPointer(platform::Pointer::Arrow);
}

void QuestionBox::Click(screens::Form& f) {
  if (buttons_.size() != 2) return;  // not drawn yet: nothing to click on
  if (Inside(buttons_[0], f.G.MouseX, f.G.MouseY)) AnswerNow(f, true);
  if (Inside(buttons_[1], f.G.MouseX, f.G.MouseY)) AnswerNow(f, false);
}

void QuestionBox::KeyPress(screens::Form& f, int key) {
  if (key == platform::vk::Return) AnswerNow(f, true);
  if (key == platform::vk::Escape) AnswerNow(f, false);
}

void QuestionBox::Forget() {
  under_.clear();
  buttons_.clear();
}

}  // namespace tw::app
