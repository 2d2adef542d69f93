// SPDX-License-Identifier: GPL-3.0-or-later
// The page's frame loop: the game's own loop runs unchanged, and each wait hands the browser
// its turn through Asyncify (emscripten_sleep unwinds to the browser and comes back).
#include "platform/video/Pacing.h"

#include <emscripten.h>

#include <algorithm>

namespace tw::platform {

void WaitUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  // The page counts the turns (a frame rate for the player's page and its tests) and makes the
  // requests that wait for them.
  EM_ASM({ Module.tidewolf.turn(); });
  emscripten_sleep(static_cast<unsigned>(std::max<long long>(0, left.count())));
}

// WebGL is often drawn by the processor (no GPU, a blocked driver); the canvas takes the
// window's own pixels at less cost.
bool NoGraphicsDevice() {
  return true;
}

}  // namespace tw::platform
