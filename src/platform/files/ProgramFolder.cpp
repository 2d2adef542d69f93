// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ProgramFolder.h"

#include <filesystem>

namespace tw::platform {

std::string ProgramFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

std::string RoamingFolder() {
  return "";
}

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  return {argv, argv + argc};
}

}  // namespace tw::platform
