// SPDX-License-Identifier: GPL-3.0-or-later
// The page carries the table's files in its file system where Debian installs them.
#include "platform/text/FaceFolder.h"

namespace tw::platform {

std::string FaceFolder(const FaceRow& row) {
  return std::string(row.folder);
}

}  // namespace tw::platform
