// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/QuestionBox.h"

#include <algorithm>
#include <optional>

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

// Yes or no, as the event says; none for an event that answers nothing.
std::optional<bool> Reply(const std::vector<platform::Rect>& buttons, const screens::Form& f,
                          const shell::InputEvent& event) {
  switch (event.kind) {
    case shell::InputEvent::Click:
      if (buttons.size() != 2) return std::nullopt;  // not drawn yet: nothing to click on
      if (Inside(buttons[0], f.G.MouseX, f.G.MouseY)) return true;
      if (Inside(buttons[1], f.G.MouseX, f.G.MouseY)) return false;
      return std::nullopt;
    case shell::InputEvent::KeyPress:
      if (event.key == platform::vk::Return) return true;
      if (event.key == platform::vk::Escape) return false;
      return std::nullopt;
    case shell::InputEvent::PointerMove:
      break;
  }
  return std::nullopt;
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

bool QuestionBox::Answers(const screens::Form& f, const shell::InputEvent& event) const {
  return screens::Asking(f) && Reply(buttons_, f, event).has_value();
}

void QuestionBox::Take(screens::Form& f, const shell::InputEvent& event) {
  if (const std::optional<bool> yes = Reply(buttons_, f, event)) screens::Answer(f, *yes, event);
}

void QuestionBox::Forget() {
  under_.clear();
  buttons_.clear();
}

}  // namespace tw::app
