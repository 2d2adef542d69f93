// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One game recorded on the headless back end, as the game records its players' games, for the
// tests of the recorded runs.

#include <cstdint>
#include <string>
#include <vector>

#include "runs/ReplayFile.h"

namespace tw::test {

// A quick start played for a few seconds, firing, moving and using the weapons panel, then
// abandoned with F2; the run the game wrote into `folder`, whose score the game ended with in
// `score`.
std::vector<uint8_t> RecordQuickGame(const std::string& folder, int* score = nullptr);
// The same game, recorded once for the whole test program.
const std::vector<uint8_t>& QuickGame();
runs::ReplayFile ReadQuickGame();

// The runs (*.twr) in a folder, by name.
std::vector<std::string> RunsIn(const std::string& folder);

}  // namespace tw::test
