// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the running game is, and where the system keeps a user's own program files.

#include <string>
#include <vector>

namespace tw::platform {

// The folder of the running program, without a trailing separator; "." when it cannot be told.
std::string ProgramFolder();

// Windows' folder of the user's roaming program files (%APPDATA%, from the shell's known
// folders), where the game keeps its player's files; "" on the desktop, whose player's files
// follow the XDG base directory rules instead.
std::string RoamingFolder();

// The program's command line in UTF-8, its name first. Windows hands main() its arguments in
// the system's ANSI code page, where a path in another script is lost: they are taken again
// from the wide command line there.
std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace tw::platform
