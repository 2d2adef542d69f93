// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' own box. It belongs to the game's process and goes with it: a request to end the
// game while it is up (Ctrl+C or a closed console) ends the process, box and all, as it would
// have without the box.
#include <windows.h>

#include "platform/boxes/SystemBox.h"
#include "platform/windows/Wide.h"

namespace tw::platform {

void ShowSystemBox(const std::string& caption, const std::string& text) {
  ::MessageBoxW(nullptr, windows::Widen(text).c_str(), windows::Widen(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

}  // namespace tw::platform
