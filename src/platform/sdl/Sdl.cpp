// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Sdl.h"

#include <SDL.h>

#include "platform/sdl/EndingRequests.h"

namespace tw::platform {

Sdl::~Sdl() {
  closePad();
  Close();
  Shutdown();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
  // Only when nobody else in the process still uses SDL.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool Sdl::startSubsystems(uint32_t flags) {
  const uint32_t missing = flags & ~subsystems_;
  if (!missing) return true;
  if (SDL_InitSubSystem(missing) != 0) return false;
  subsystems_ |= missing;
  PassEndingRequestsOn();
  return true;
}

uint32_t Sdl::Now() {
  return SDL_GetTicks();
}

void Sdl::Sleep(uint32_t ms) {
  SDL_Delay(ms);
}

}  // namespace tw::platform
