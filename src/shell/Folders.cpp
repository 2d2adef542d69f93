// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Folders.h"

#include <filesystem>

namespace tw::shell {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(const fs::path& path) {
  std::string text = path.string();
  if (text.empty() || text.back() != '/') text += '/';
  return text;
}

constexpr const char* kPlayerFiles[] = {"MeilleurScore.txt", "Partie.txt"};

}  // namespace

Folders ResolveFolders(const std::string& executableFolder, const char* xdgDataHome,
                       const char* home) {
  const fs::path exe(executableFolder);
  std::error_code error;
  if (fs::is_directory(exe / "data", error)) {
    const std::string beside = WithSlash(exe / "data");
    return {beside, beside};
  }
  const std::string shared = WithSlash(exe.parent_path() / "share/games/tidewolf/data");
  fs::path user;
  if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
    user = fs::path(xdgDataHome) / "tidewolf";
  } else if (home && *home) {
    user = fs::path(home) / ".local/share/tidewolf";
  } else {
    user = exe / "tidewolf-data";
  }
  return {shared, WithSlash(user)};
}

bool PrepareUserFolder(const Folders& folders) {
  if (folders.user == folders.data) return true;
  std::error_code error;
  fs::create_directories(folders.user, error);
  if (!fs::is_directory(folders.user, error)) return false;
  for (const char* name : kPlayerFiles) {
    const fs::path target = fs::path(folders.user) / name;
    if (fs::exists(target, error)) continue;
    // Through a temporary twin, so that an interrupted first start leaves no half file.
    const fs::path twin = target.string() + ".tmp";
    fs::copy_file(fs::path(folders.data) / name, twin, fs::copy_options::overwrite_existing, error);
    if (!error) fs::rename(twin, target, error);
  }
  return true;
}

}  // namespace tw::shell
