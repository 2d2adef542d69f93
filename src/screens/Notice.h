// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short line that tells the player why what they asked for did not happen (a refused
// purchase, a control device that is not there), shown for a second where the screen puts it.

#include <cstdint>
#include <string_view>

namespace tw::screens {

struct Form;

struct Notice {
  const char* text = nullptr;  // the French message id; null while none is told
  uint32_t since = 0;          // the frame clock when it was told
};

inline constexpr uint32_t kNoticeMs = 1000;

// Tells `text` (a message id) from now on, in place of any notice before it.
void Tell(Form& f, const char* text);
// The notice in the player's language while it lasts, else empty.
std::string_view ToldNotice(const Form& f);
// The notice centred on x at y, in the screens' warning lettering, while it lasts.
void DrawNotice(Form& f, int x, int y);

}  // namespace tw::screens
