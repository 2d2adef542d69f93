// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Settings.h"

#include "persist/KeyValueLines.h"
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
};

constexpr std::string_view kNewFileHeader =
    "# Tidewolf's settings. The game changes its own lines when it ends and keeps the others.\n";

}  // namespace

std::filesystem::path SettingsPath(const char* xdgConfigHome, const char* home) {
  const std::string configHome = shell::BaseFolder(xdgConfigHome, home, ".config");
  if (configHome.empty()) return {};
  return std::filesystem::path(configHome) / "tidewolf" / "settings.conf";
}

Choices ParseSettings(std::string_view text) {
  Choices choices;
  const persist::KeyValueLines lines(text);
  for (const auto& [key, value] : lines.Entries()) {
    for (const SettingKey& known : kKeys) {
      if (known.name == key) known.read(value, choices);
    }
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
  if (!changed) return std::string(text);
  return (text.empty() ? std::string(kNewFileHeader) : std::string()) + lines.Text();
}

Choices Merge(const Choices& remembered, const Choices& commandLine) {
  Choices merged = remembered;
  if (commandLine.windowMode) merged.windowMode = commandLine.windowMode;
  if (commandLine.scaling) merged.scaling = commandLine.scaling;
  if (commandLine.language) merged.language = commandLine.language;
  if (commandLine.record) merged.record = commandLine.record;
  return merged;
}

}  // namespace tw::app
