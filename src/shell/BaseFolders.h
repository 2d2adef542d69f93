// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's base folders as the XDG base directory rules give them, for the saves and the
// settings alike: a variable counts only when it holds an absolute path; a relative one is
// ignored, as if it were not set (else the files would follow whatever folder the game was
// started from).

#include <string>
#include <string_view>

namespace tw::shell {

// `xdgFolder` when it is absolute, else `home`/`belowHome` when HOME is, else "".
std::string BaseFolder(const char* xdgFolder, const char* home, std::string_view belowHome);

// One line for stderr that names the variables ignored for a relative path; "" when none is.
std::string IgnoredFolderVariables(const char* xdgConfigHome, const char* xdgDataHome,
                                   const char* home);

}  // namespace tw::shell
