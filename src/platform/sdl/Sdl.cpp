// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Sdl.h"

#include <SDL.h>

#include <cerrno>
#include <csignal>

namespace tw::platform {

namespace {

// SDL turns SIGTERM and SIGINT into a quit event: the game ends as if closed and keeps the
// run's choices. A hang-up (the terminal the game was started from closed, the session ended)
// would kill it outright, so it is passed on as SIGTERM. A hang-up ignored by whoever started
// the game (nohup) stays ignored.
void endHangUpsAsTerminations() {
  struct sigaction current {};
  if (::sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
  struct sigaction passOn {};
  passOn.sa_handler = [](int) {
    const int saved = errno;
    ::raise(SIGTERM);
    errno = saved;
  };
  sigemptyset(&passOn.sa_mask);
  passOn.sa_flags = SA_RESTART;
  ::sigaction(SIGHUP, &passOn, nullptr);
}

}  // namespace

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
  endHangUpsAsTerminations();
  return true;
}

uint32_t Sdl::Now() {
  return SDL_GetTicks();
}

void Sdl::Sleep(uint32_t ms) {
  SDL_Delay(ms);
}

}  // namespace tw::platform
