// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no signals to end a program: a console's Ctrl+C or Ctrl+Break, its closing, the
// user logging off and the system shutting down call a handler in a thread of their own.
#include <SDL.h>
#include <windows.h>

#include "platform/sdl/EndingRequests.h"

namespace tw::platform {

namespace {

BOOL WINAPI PassOn(DWORD request) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  // After a close, a log-off or a shutdown the system ends the process as soon as the handler
  // returns: it waits here while the game ends of itself, its files written.
  if (request == CTRL_CLOSE_EVENT || request == CTRL_LOGOFF_EVENT ||
      request == CTRL_SHUTDOWN_EVENT) {
    ::Sleep(INFINITE);
  }
  return TRUE;
}

}  // namespace

void PassEndingRequestsOn() {
  ::SetConsoleCtrlHandler(PassOn, TRUE);
}

}  // namespace tw::platform
