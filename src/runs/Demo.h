// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo the main menu plays after a minute without input: the best of the player's kept
// runs, else the run the game ships in its data.

#include <memory>
#include <string>
#include <string_view>

#include "app/SteppedView.h"
#include "platform/Platform.h"
#include "platform/text/Text.h"

namespace tw::runs {

// The run of the player's best kept score in `replaysFolder`, else `dataDir`'s demo.twr; empty
// when neither can be read by this version of the game.
std::string ChooseDemo(const std::string& replaysFolder, const std::string& dataDir,
                       std::string_view gameVersion);

// The chosen demo, started on the game's window, for the program's loop to step; none when no
// run can play.
std::unique_ptr<app::SteppedView> StartDemo(platform::Platform& device, platform::Fonts& fonts,
                                            const std::string& dataDir,
                                            const std::string& replaysFolder,
                                            std::string_view gameVersion);

}  // namespace tw::runs
