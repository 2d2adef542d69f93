// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows game carries the table's files (the Debian packages' very files) in the fonts
// folder beside itself.
#include "platform/files/ProgramFolder.h"
#include "platform/text/FaceFolder.h"

namespace tw::platform {

std::string FaceFolder(const FaceRow&) {
  return ProgramFolder() + "/fonts";
}

}  // namespace tw::platform
