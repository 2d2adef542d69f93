// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game chooses what it tells the player by errno values, on every system.

#include <windows.h>

namespace tw::platform::windows {

// The errno value for a Windows error.
int ErrnoOf(DWORD error);

}  // namespace tw::platform::windows
