// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video/Pacing.h"

#include <SDL.h>

#include <filesystem>
#include <thread>

namespace tw::platform {
namespace {
// SDL_Delay sleeps in whole milliseconds and may overshoot; it leaves this much of the wait
// to the finer sleep.
constexpr auto kFineSleep = std::chrono::milliseconds(1);
}  // namespace

void WaitUntil(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  if (left > kFineSleep) {
    SDL_Delay(static_cast<Uint32>(
        std::chrono::duration_cast<std::chrono::milliseconds>(left - kFineSleep).count()));
  }
  std::this_thread::sleep_until(deadline);
}

bool NoGraphicsDevice() {
#if defined(__linux__)
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
    if (entry.path().filename().string().starts_with("renderD")) return false;
  }
  return !std::filesystem::exists("/dev/nvidia0", error);
#else
  return false;
#endif
}

}  // namespace tw::platform
