// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/boxes/SystemBox.h"

#include <SDL.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <ctime>

namespace tw::platform {

namespace {

constexpr std::array<int, 3> kEndingSignals = {SIGTERM, SIGINT, SIGHUP};
// How often the wait looks for an ending signal: well within the second a player waits.
constexpr long kPollNanoseconds = 20'000'000;

volatile std::sig_atomic_t endingSignal = 0;

extern "C" void rememberEndingSignal(int signal) {
  endingSignal = signal;
}

// The box in a process group of its own: the system's box may start a process of its own,
// and the whole group goes at once.
[[noreturn]] void showInChild(const std::string& caption, const std::string& text) {
  ::setpgid(0, 0);
  // Gone with the game, even when the game is killed outright.
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  for (const int signal : kEndingSignals) std::signal(signal, SIG_DFL);
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  ::_exit(0);
}

}  // namespace

void ShowSystemBox(const std::string& caption, const std::string& text) {
  // Caught from now on, in whichever thread the system delivers them: none ends the process
  // while the box is up, and none is lost.
  std::array<struct sigaction, kEndingSignals.size()> before{};
  struct sigaction remember {};
  remember.sa_handler = rememberEndingSignal;
  sigemptyset(&remember.sa_mask);
  endingSignal = 0;
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], &remember, &before[i]);
  }
  const pid_t box = ::fork();
  if (box == 0) showInChild(caption, text);
  if (box < 0) {
    // No process to spare: the box in this one, as before (the text is on stderr already).
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  } else {
    ::setpgid(box, box);  // whichever of the two runs first
    int status = 0;
    while (::waitpid(box, &status, WNOHANG) == 0) {
      if (endingSignal != 0) {
        ::kill(-box, SIGKILL);
        while (::waitpid(box, &status, 0) < 0 && errno == EINTR) {
        }
        break;
      }
      const timespec pause{0, kPollNanoseconds};
      ::nanosleep(&pause, nullptr);
    }
  }
  for (size_t i = 0; i < kEndingSignals.size(); ++i) {
    ::sigaction(kEndingSignals[i], &before[i], nullptr);
  }
  if (endingSignal != 0) ::raise(endingSignal);
}

}  // namespace tw::platform
