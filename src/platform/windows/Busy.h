// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows refuses to open a file another copy of the game is replacing this moment, and to
// replace a file another copy is reading (a sharing violation, or access denied while the old
// file's name is on its way out), where POSIX lets both go on. Such a refusal lasts only as
// long as the other's read or rename: it is waited out, up to kBusyPatience, before it is
// taken for the file's own.

#include <chrono>
#include <functional>

namespace tw::platform::windows {

constexpr auto kBusyPatience = std::chrono::seconds(2);

// Runs `attempt` (true when it succeeded) again while it fails as busy; the last attempt's
// result, with its error left as the system's last error.
bool RetryWhileBusy(const std::function<bool()>& attempt);

}  // namespace tw::platform::windows
