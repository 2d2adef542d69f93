// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <sstream>

#include "persist/FileReplace.h"
#include "platform/KeyPlaces.h"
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

// "key.fire" and the like: the action's index.
std::optional<size_t> ActionOfSetting(std::string_view key) {
  for (size_t a = 0; a < shell::kActions; ++a) {
    if (key == shell::kActionNames[a].setting) return a;
  }
  return std::nullopt;
}

// A key's place, as a decimal number (the keyboard's scancode).
std::optional<int> PlaceNamed(std::string_view value) {
  int place = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), place);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  if (place <= 0 || place >= platform::place::Count) return std::nullopt;
  return place;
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
  shell::Bindings bindings;
  std::array<bool, shell::kActions> bound{};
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
    } else if (const auto action = ActionOfSetting(key)) {
      if (const auto place = PlaceNamed(value)) {
        bindings.places[*action] = *place;
        bound[*action] = true;
      }
    }
  }
  if (std::all_of(bound.begin(), bound.end(), [](bool b) { return b; })) {
    choices.bindings = bindings;
  }
  return choices;
}

std::string FormatSettings(const Choices& choices) {
  std::string text = "# Tidewolf's settings, rewritten by the game when it ends.\n";
  if (choices.windowMode) text += "window=" + std::string(NameOf(*choices.windowMode)) + "\n";
  if (choices.scaling) text += "scale=" + std::string(NameOf(*choices.scaling)) + "\n";
  if (choices.language)
    text += "lang=" + std::string(platform::LanguageCode(*choices.language)) + "\n";
  if (choices.bindings) {
    for (size_t a = 0; a < shell::kActions; ++a) {
      text += std::string(shell::kActionNames[a].setting) + "=" +
              std::to_string(choices.bindings->places[a]) + "\n";
    }
  }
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
