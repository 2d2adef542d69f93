// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/windows/Busy.h"

#include <windows.h>

#include <thread>

namespace tw::platform::windows {

bool RetryWhileBusy(const std::function<bool()>& attempt) {
  const auto giveUp = std::chrono::steady_clock::now() + kBusyPatience;
  for (;;) {
    if (attempt()) return true;
    const DWORD error = ::GetLastError();
    const bool busy = error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED;
    if (!busy || std::chrono::steady_clock::now() > giveUp) {
      ::SetLastError(error);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace tw::platform::windows
