// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the running game is, and where the system keeps a user's own program files.

#include <string>

namespace tw::platform {

// The folder of the running program, without a trailing separator; "." when it cannot be told.
std::string ProgramFolder();

// Windows' folder of the user's roaming program files (%APPDATA%, from the shell's known
// folders), where the game keeps its player's files; "" on the desktop, whose player's files
// follow the XDG base directory rules instead.
std::string RoamingFolder();

}  // namespace tw::platform
