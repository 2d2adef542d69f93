// SPDX-License-Identifier: GPL-3.0-or-later
// The page's frame loop: the game's own loop runs unchanged, and each wait hands the browser
// its turn through Asyncify. The wait ends on the display's frame (requestAnimationFrame) that
// is nearest the deadline, so that a 60 Hz display shows each of the game's 60 frames a
// second once: a timer's wait drifts against the display and now and then shows a frame twice
// or drops one.
#include "platform/video/Pacing.h"

#include <emscripten.h>

#include <chrono>

namespace tw::platform {
namespace {

// Sleeps until the display's frame nearest `left` milliseconds from now (host.js).
EM_ASYNC_JS(void, AwaitDisplayFrame, (double left), { await Module.tidewolf.displayFrame(left); });

}  // namespace

void WaitUntil(std::chrono::steady_clock::time_point deadline) {
  const std::chrono::duration<double, std::milli> left =
      deadline - std::chrono::steady_clock::now();
  // The page counts the turns (a frame rate for the player's page and its tests) and makes the
  // requests that wait for them.
  EM_ASM({ Module.tidewolf.turn(); });
  AwaitDisplayFrame(left.count());
}

// SDL's renderer would want WebGL, and convert every frame to RGB on its way there: where the
// canvas cannot look the colours up itself (PalettedOutput.cpp) it has no WebGL either, and
// takes the window's own pixels.
bool NoGraphicsDevice() {
  return true;
}

}  // namespace tw::platform
