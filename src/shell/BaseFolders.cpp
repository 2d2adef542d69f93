// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/BaseFolders.h"

#include <filesystem>
#include <utility>

#include "platform/files/Utf8Path.h"

namespace tw::shell {

namespace {

bool absolute(const char* folder) {
  return folder && *folder && platform::PathOf(folder).is_absolute();
}

}  // namespace

std::string BaseFolder(const char* xdgFolder, const char* home, std::string_view belowHome) {
  if (absolute(xdgFolder)) return xdgFolder;
  if (absolute(home)) return platform::Utf8Of(platform::PathOf(home) / platform::PathOf(belowHome));
  return "";
}

std::string IgnoredFolderVariables(const char* xdgConfigHome, const char* xdgDataHome,
                                   const char* home) {
  const std::pair<const char*, const char*> variables[] = {
      {"HOME", home}, {"XDG_CONFIG_HOME", xdgConfigHome}, {"XDG_DATA_HOME", xdgDataHome}};
  std::string named;
  int count = 0;
  for (const auto& [name, value] : variables) {
    // Unset or empty counts as not given, so only a relative value is named.
    if (!value || !*value || absolute(value)) continue;
    named += std::string(count++ ? ", " : "") + name + "=" + value;
  }
  if (count == 0) return "";
  return "tidewolf: ignoring " + named +
         (count == 1 ? ": not an absolute path" : ": not absolute paths") +
         " (the XDG base directory rules)";
}

}  // namespace tw::shell
