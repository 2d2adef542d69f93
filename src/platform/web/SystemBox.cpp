// SPDX-License-Identifier: GPL-3.0-or-later
// The page has no processes to spare and no signals to end it: the browser's own box.
#include <SDL.h>

#include "platform/boxes/SystemBox.h"

namespace tw::platform {

void ShowSystemBox(const std::string& caption, const std::string& text) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
}

}  // namespace tw::platform
