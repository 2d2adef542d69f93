// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <sstream>

#include "persist/FileReplace.h"
#include "platform/RegularFile.h"

namespace tw::app {

namespace {

// A settings file is a few lines; anything bigger is not ours.
constexpr size_t kMaxSize = 64 * 1024;

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::filesystem::path SettingsPath(const char* xdgConfigHome, const char* home) {
  std::filesystem::path folder;
  if (xdgConfigHome && std::filesystem::path(xdgConfigHome).is_absolute()) {
    folder = xdgConfigHome;
  } else if (home && std::filesystem::path(home).is_absolute()) {
    folder = std::filesystem::path(home) / ".config";
  } else {
    return {};
  }
  return folder / "tidewolf" / "settings.conf";
}

Choices ParseSettings(std::string_view text) {
  Choices choices;
  std::istringstream lines{std::string(text)};
  for (std::string raw; std::getline(lines, raw);) {
    const std::string_view line = trim(raw);
    if (line.empty() || line.front() == '#') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = trim(line.substr(0, equals));
    const std::string_view value = trim(line.substr(equals + 1));
    if (key == "window") {
      if (const auto mode = WindowModeNamed(value)) choices.windowMode = mode;
    } else if (key == "scale") {
      if (const auto scaling = ScalingNamed(value)) choices.scaling = scaling;
    } else if (key == "lang") {
      if (const auto language = platform::LanguageNamed(value)) choices.language = language;
    } else if (key == "record") {
      if (value == "on" || value == "off") choices.record = value == "on";
    }
  }
  return choices;
}

std::string FormatSettings(const Choices& choices) {
  std::string text = "# Tidewolf's settings, rewritten by the game when it ends.\n";
  if (choices.windowMode) text += "window=" + std::string(NameOf(*choices.windowMode)) + "\n";
  if (choices.scaling) text += "scale=" + std::string(NameOf(*choices.scaling)) + "\n";
  if (choices.language)
    text += "lang=" + std::string(platform::LanguageCode(*choices.language)) + "\n";
  if (choices.record) text += std::string("record=") + (*choices.record ? "on" : "off") + "\n";
  return text;
}

Choices LoadSettings(const std::filesystem::path& path) {
  if (path.empty()) return {};
  const auto read = platform::ReadRegularFile(path.string(), kMaxSize);
  return read.error ? Choices{} : ParseSettings(read.bytes);
}

std::string SaveSettings(const std::filesystem::path& path, const Choices& choices) {
  if (path.empty()) return "no folder for the settings (neither XDG_CONFIG_HOME nor HOME)";
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  if (error) return path.parent_path().string() + ": " + error.message();
  try {
    persist::ReplaceFile(path.string(), FormatSettings(choices));
  } catch (const std::exception& failure) {
    return path.string() + ": " + failure.what();
  }
  return {};
}

Choices Merge(const Choices& remembered, const Choices& commandLine) {
  Choices merged = remembered;
  if (commandLine.windowMode) merged.windowMode = commandLine.windowMode;
  if (commandLine.scaling) merged.scaling = commandLine.scaling;
  if (commandLine.language) merged.language = commandLine.language;
  return merged;
}

}  // namespace tw::app
