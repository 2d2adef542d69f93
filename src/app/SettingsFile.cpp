// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing settings.conf (the lines themselves are Settings.cpp's).

#include <cerrno>
#include <system_error>

#include "app/Settings.h"
#include "persist/FileReplace.h"
#include "platform/files/RegularFile.h"
#include "platform/files/Utf8Path.h"

namespace tw::app {

namespace {

// A settings file is a few lines; anything bigger is not ours.
constexpr size_t kMaxSize = 64 * 1024;

// Turns an errno value into words for the player: two refusals get text of their own, anything
// else the system's message.
std::string reason(int error) {
  switch (error) {
    case EFBIG:
      return "larger than 64 KiB";
    case EINVAL:
      return "not a regular file";
    default:
      return std::generic_category().message(error);
  }
}

}  // namespace

SettingsFile LoadSettings(const std::filesystem::path& path) {
  SettingsFile file{path, {}, {}};
  if (path.empty()) return file;
  persist::RemoveLeftoverTwins(platform::Utf8Of(path));
  const auto read = platform::ReadRegularFile(platform::Utf8Of(path), kMaxSize);
  if (read.error == ENOENT) return file;
  if (read.error) {
    file.unread = reason(read.error);
    return file;
  }
  file.choices = ParseSettings(read.bytes);
  return file;
}

std::string SaveSettings(const SettingsFile& file, const Choices& run) {
  if (!file.unread.empty()) return "";
  if (file.path.empty()) return "neither XDG_CONFIG_HOME nor HOME is an absolute path";
  const std::string path = platform::Utf8Of(file.path);
  std::error_code error;
  std::filesystem::create_directories(file.path.parent_path(), error);
  if (error) return platform::Utf8Of(file.path.parent_path()) + ": " + error.message();
  try {
    const persist::FileLock lock(path);
    const auto read = platform::ReadRegularFile(path, kMaxSize);
    if (read.error != 0 && read.error != ENOENT) {
      return path + ": " + reason(read.error) + "; left as it is";
    }
    const std::string text = UpdateSettings(read.bytes, file.choices, run);
    if (text != read.bytes) persist::ReplaceFile(path, text);
  } catch (const std::exception& failure) {
    return path + ": " + failure.what();
  }
  return "";
}

}  // namespace tw::app
