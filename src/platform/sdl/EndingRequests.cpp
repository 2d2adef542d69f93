// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/EndingRequests.h"

#include <cerrno>
#include <csignal>

namespace tw::platform {

// SDL turns SIGTERM and SIGINT into a quit event: the game ends as if closed and keeps the
// run's choices. A hang-up (the terminal the game was started from closed, the session ended)
// would kill it outright, so it is passed on as SIGTERM. A hang-up ignored by whoever started
// the game (nohup) stays ignored.
void PassEndingRequestsOn() {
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

}  // namespace tw::platform
