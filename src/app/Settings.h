// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers from one run to the next: the window mode, the scaling, the
// language and the keys of the play actions (by their places, "key.fire=26"), as "key=value"
// lines. Never the volumes or the control device.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace tw::app {

// $XDG_CONFIG_HOME/tidewolf/settings.conf, else ~/.config/tidewolf/settings.conf; empty when
// neither variable gives an absolute folder.
std::filesystem::path SettingsPath(const char* xdgConfigHome, const char* home);

// Lenient: a line it does not understand is ignored, the last good line of a key wins.
Choices ParseSettings(std::string_view text);
std::string FormatSettings(const Choices& choices);

// A missing or unreadable file means the defaults.
Choices LoadSettings(const std::filesystem::path& path);
// Writes a temporary file beside it and renames it over the old one, creating the folder; the
// reason when it could not.
std::string SaveSettings(const std::filesystem::path& path, const Choices& choices);

// The command line wins over what was remembered.
Choices Merge(const Choices& remembered, const Choices& commandLine);

}  // namespace tw::app
