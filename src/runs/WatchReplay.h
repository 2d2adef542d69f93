// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tidewolf --replay FILE`: a recorded run shown in a window of its own (runs/RunViewer), with
// its sounds, until its end or Escape.

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/text/Text.h"

namespace tw::runs {

// The exit status: 0 when the run was watched to its end or stopped, 1 when it could not be
// read or no longer matches the game.
int WatchReplay(platform::Platform& device, platform::Fonts& fonts, const std::string& dataDir,
                const std::string& path, std::string_view gameVersion);

}  // namespace tw::runs
