// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Notice.h"

#include "platform/text/Translate.h"
#include "screens/Form.h"

namespace tw::screens {

void Tell(Form& f, const char* text) {
  f.Told = {text, f.Cx.in.now};
}

std::string_view ToldNotice(const Form& f) {
  if (!f.Told.text || f.Cx.in.now - f.Told.since >= kNoticeMs) return {};
  return _(f.Told.text);
}

void DrawNotice(Form& f, int x, int y) {
  const std::string_view text = ToldNotice(f);
  if (text.empty()) return;
  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 16, platform::FontStyle::Bold, platform::color::Yellow);
  shell::TextCentred(canvas, x, y, text);
}

}  // namespace tw::screens
