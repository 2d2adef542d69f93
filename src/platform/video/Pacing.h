// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame loop's wait for the next tick. In a window the process just sleeps; in a web page
// the wait is also the browser's turn (painting the canvas, handing over events), so it takes
// place every frame, even a late one.

#include <chrono>

namespace tw::platform {

// Returns at `deadline` (at once when it has passed, after the host's turn in a web page).
void WaitUntil(std::chrono::steady_clock::time_point deadline);

// True where the host gives the game no graphics device of its own to rely on (no GPU node
// on Linux, a web page whose GL may be drawn by the processor): SDL's software renderer then.
bool NoGraphicsDevice();

}  // namespace tw::platform
