// SPDX-License-Identifier: GPL-3.0-or-later
// A folder has no search permission on Windows: it may be written unless it is read-only.
#include <io.h>

#include <cerrno>

#include "platform/files/FolderAccess.h"
#include "platform/windows/Wide.h"

namespace tw::platform {

int FolderWriteRefusal(const std::string& folder) {
  constexpr int kWrite = 2;
  return ::_waccess(windows::Widen(folder).c_str(), kWrite) == 0 ? 0 : errno;
}

}  // namespace tw::platform
