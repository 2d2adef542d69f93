// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildProcess.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files/ProgramFolder.h"

extern char** environ;

namespace tw::crashsafe {

std::string BesideThisProgram(const std::string& name) {
  return platform::ProgramFolder() + "/" + name;
}

struct ChildProcess::System {
  pid_t pid = -1;
  int output = -1;
  std::optional<int> waitStatus;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
    : system_(new System) {
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  int pipe[2];
  if (::pipe(pipe) != 0) return;
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, pipe[0]);
  const bool started =
      ::posix_spawn(&system_->pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(pipe[1]);
  if (started) {
    system_->output = pipe[0];
  } else {
    system_->pid = -1;
    ::close(pipe[0]);
  }
}

ChildProcess::~ChildProcess() {
  if (Started() && !Ended(false)) {
    Kill();
    Ended(true);
  }
  if (system_->output >= 0) ::close(system_->output);
  delete system_;
}

bool ChildProcess::Started() const {
  return system_->pid > 0;
}

bool ChildProcess::Heard() {
  char first = 0;
  return Started() && ::read(system_->output, &first, 1) == 1;
}

bool ChildProcess::Kill() {
  if (!Started() || Ended(false)) return false;
  ::kill(system_->pid, SIGKILL);
  Ended(true);
  return WIFSIGNALED(*system_->waitStatus) && WTERMSIG(*system_->waitStatus) == SIGKILL;
}

std::optional<int> ChildProcess::Ended(bool wait) {
  if (Started() && !system_->waitStatus) {
    int status = 0;
    if (::waitpid(system_->pid, &status, wait ? 0 : WNOHANG) == system_->pid) {
      system_->waitStatus = status;
    }
  }
  if (!system_->waitStatus) return std::nullopt;
  return WIFEXITED(*system_->waitStatus) ? WEXITSTATUS(*system_->waitStatus) : -1;
}

}  // namespace tw::crashsafe
