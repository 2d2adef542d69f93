// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether the game may make and replace files in a folder, asked before the first save.

#include <string>

namespace tw::platform {

// 0 when the game may write files into `folder`; else the errno value that says why not.
int FolderWriteRefusal(const std::string& folder);

}  // namespace tw::platform
