// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/FolderAccess.h"

#include <unistd.h>

#include <cerrno>

namespace tw::platform {

int FolderWriteRefusal(const std::string& folder) {
  // A folder's files are reached through its search permission as much as its write one.
  return ::access(folder.c_str(), W_OK | X_OK) == 0 ? 0 : errno;
}

}  // namespace tw::platform
