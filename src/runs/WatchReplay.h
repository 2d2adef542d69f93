// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// `tidewolf --replay FILE`: a recorded run shown in the window as it was played, with its
// sounds. Space pauses, Right plays faster (x2, x4, x8), Left slower, Escape ends it. The run
// plays in a folder of its own: no slot, score or setting of the player's changes.

#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/text/Text.h"

namespace tw::runs {

struct WatchOptions {
  // A demo on the game's own window: captioned so, ended by any key, click or pad button (and
  // nothing else done with it), never a box; the window stays open and the run is not heard,
  // so that the game's own music plays on under it.
  bool demo = false;
};

// The exit status: 0 when the run was watched to its end or stopped, 1 when it could not be
// read or no longer matches the game, kWatchClosed when the window was closed during a demo.
constexpr int kWatchClosed = 3;
int WatchReplay(platform::Platform& device, platform::Fonts& fonts, const std::string& dataDir,
                const std::string& path, std::string_view gameVersion,
                const WatchOptions& options = {});

}  // namespace tw::runs
