// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "persist/KeyValueLines.h"
#include "platform/files/Utf8Path.h"
#include "platform/input/KeyPlaces.h"
#include "shell/BaseFolders.h"

namespace tw::app {

namespace {

// One setting of the file: how its value is read into the choices and written from them.
struct SettingKey {
  std::string_view name;
  // Leaves `choices` alone for a value the key does not take.
  void (*read)(std::string_view value, Choices& choices);
  // "" when the run made no choice for it.
  std::string (*write)(const Choices& choices);
};

template <typename T>
void take(std::optional<T>& field, std::optional<T> value) {
  if (value) field = value;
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

template <typename T, typename Name>
std::string nameOr(const std::optional<T>& field, Name name) {
  return field ? std::string(name(*field)) : std::string();
}

constexpr SettingKey kKeys[] = {
    {"window",
     [](std::string_view value, Choices& c) { take(c.windowMode, WindowModeNamed(value)); },
     [](const Choices& c) {
       return nameOr(c.windowMode, [](WindowMode mode) { return NameOf(mode); });
     }},
    {"scale", [](std::string_view value, Choices& c) { take(c.scaling, ScalingNamed(value)); },
     [](const Choices& c) {
       return nameOr(c.scaling, [](Scaling scaling) { return NameOf(scaling); });
     }},
    {"lang",
     [](std::string_view value, Choices& c) { take(c.language, platform::LanguageNamed(value)); },
     [](const Choices& c) { return nameOr(c.language, platform::LanguageCode); }},
    {"record",
     [](std::string_view value, Choices& c) {
       if (value == "on" || value == "off") c.record = value == "on";
     },
     [](const Choices& c) { return nameOr(c.record, [](bool on) { return on ? "on" : "off"; }); }},
    {"demo",
     [](std::string_view value, Choices& c) {
       if (value == "on" || value == "off") c.demo = value == "on";
     },
     [](const Choices& c) { return nameOr(c.demo, [](bool on) { return on ? "on" : "off"; }); }},
};

// The play keys are one setting of nine lines, all nine or none: a player who goes back to the
// layout's defaults ("none") has the nine lines taken out, so that the next run follows the
// layout again.
void writeKeys(persist::KeyValueLines& lines, const std::optional<shell::Bindings>& bindings) {
  for (size_t a = 0; a < shell::kActions; ++a) {
    const std::string_view key = shell::kActionNames[a].setting;
    if (bindings) {
      lines.Set(key, std::to_string(bindings->places[a]));
    } else {
      lines.Remove(key);
    }
  }
}

constexpr std::string_view kNewFileHeader =
    "# Tidewolf's settings. The game changes its own lines when it ends and keeps the others.\n";

}  // namespace

std::filesystem::path SettingsPath(const char* xdgConfigHome, const char* home) {
  const std::string configHome = shell::BaseFolder(xdgConfigHome, home, ".config");
  if (configHome.empty()) return {};
  return platform::PathOf(configHome) / "tidewolf" / "settings.conf";
}

Choices ParseSettings(std::string_view text) {
  Choices choices;
  const persist::KeyValueLines lines(text);
  shell::Bindings bindings;
  std::array<bool, shell::kActions> bound{};
  for (const auto& [key, value] : lines.Entries()) {
    for (const SettingKey& known : kKeys) {
      if (known.name == key) known.read(value, choices);
    }
    if (const auto action = ActionOfSetting(key)) {
      if (const auto place = PlaceNamed(value)) {
        bindings.places[*action] = *place;
        bound[*action] = true;
      }
    }
  }
  // Keys the game could not play with are left in the file, unused and untouched.
  if (std::all_of(bound.begin(), bound.end(), [](bool b) { return b; }) &&
      shell::Usable(bindings)) {
    choices.bindings = bindings;
  }
  return choices;
}

std::string UpdateSettings(std::string_view text, const Choices& remembered, const Choices& run) {
  const Choices held = ParseSettings(text);
  persist::KeyValueLines lines(text);
  bool changed = false;
  for (const SettingKey& key : kKeys) {
    const std::string value = key.write(run);
    if (value.empty() || value == key.write(remembered) || value == key.write(held)) continue;
    lines.Set(key.name, value);
    changed = true;
  }
  if (run.bindings != remembered.bindings && run.bindings != held.bindings) {
    writeKeys(lines, run.bindings);
    changed = true;
  }
  if (!changed) return std::string(text);
  return (text.empty() ? std::string(kNewFileHeader) : std::string()) + lines.Text();
}

Choices Merge(const Choices& remembered, const Choices& commandLine) {
  Choices merged = remembered;
  if (commandLine.windowMode) merged.windowMode = commandLine.windowMode;
  if (commandLine.scaling) merged.scaling = commandLine.scaling;
  if (commandLine.language) merged.language = commandLine.language;
  if (commandLine.bindings) merged.bindings = commandLine.bindings;
  if (commandLine.record) merged.record = commandLine.record;
  if (commandLine.demo) merged.demo = commandLine.demo;
  return merged;
}

}  // namespace tw::app
