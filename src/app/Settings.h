// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game remembers from one run to the next: the window mode, the scaling, the
// language, the keys of the play actions (by their places, "key.fire=26") and whether games
// are recorded ("record=off" is only ever written by the player), as "key=value" lines. Never
// the volumes or the control device: nothing else of the options screen is kept. The file is
// the player's too: the game changes only the lines of its own keys, and only those whose value
// the run changed; comments, blank lines and keys it does not know stay as they are, in their
// order.
//
// A new setting: its field in Choices, its line in Merge, and one row in kKeys (Settings.cpp).
// The play keys are the one setting of several lines: read and written together, beside kKeys.

#include <filesystem>
#include <string>
#include <string_view>

#include "app/CommandLine.h"

namespace tw::app {

// $XDG_CONFIG_HOME/tidewolf/settings.conf, else ~/.config/tidewolf/settings.conf; empty when
// neither variable holds an absolute path.
std::filesystem::path SettingsPath(const char* xdgConfigHome, const char* home);

// Lenient: a line it does not understand is ignored, the last good line of a key wins.
Choices ParseSettings(std::string_view text);

// `text` with the keys whose value the run changed from `remembered` to `run` written in place
// (a key the text lacks is added at the end); every other line as it was. Play keys back at
// the layout's defaults (`run.bindings` empty while `remembered` had some) take their nine
// lines out.
std::string UpdateSettings(std::string_view text, const Choices& remembered, const Choices& run);

struct SettingsFile {
  std::filesystem::path path;  // empty when there is no folder for it
  Choices choices;             // what the file held
  // Why the file could not be read ("" when it was, or when there is none yet). A file the game
  // could not read is never written: what the player had there stays.
  std::string unread;
};

// Reads the file, first removing the temporary twins a killed game left beside it.
SettingsFile LoadSettings(const std::filesystem::path& path);

// Writes the run's changes into the file, read again under its lock so that what the player or
// another copy wrote meanwhile stays; the folder is created when missing. Returns why it could
// not ("" when saved, when nothing changed, and for a file that could not be read at the start).
std::string SaveSettings(const SettingsFile& file, const Choices& run);

// The command line wins over what was remembered.
Choices Merge(const Choices& remembered, const Choices& commandLine);

}  // namespace tw::app
