// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's command line: bad options, seeds and scripts end at once with one line on
// stderr and exit status 2, never with an abort or a wait.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>
#include <vector>

#include "TestGame.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

struct Outcome {
  int status = -1;  // the exit status, or -1 when it did not end by itself in time
  std::string errors;
};

Outcome RunSim(const std::vector<std::string>& args) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeFds[1], STDERR_FILENO);
    const int quiet = ::open("/dev/null", O_WRONLY);
    ::dup2(quiet, STDOUT_FILENO);
    std::string sim = std::string(TW_BUILD_DIR) + "/tidewolf-sim";
    std::vector<char*> argv{sim.data()};
    std::vector<std::string> copies(args);
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  Outcome outcome;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  int status = 0;
  while (::waitpid(child, &status, WNOHANG) == 0) {
    if (std::chrono::steady_clock::now() > giveUp) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
      ::close(pipeFds[0]);
      return outcome;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) {
    outcome.errors.append(buffer, n);
  }
  ::close(pipeFds[0]);
  outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return outcome;
}

TEST(SimOptions, BadInputEndsAtOnceWithOneLineAndStatus2) {
  TempFolder folder;
  const std::string script = folder.File("ok.sim");
  WriteBytes(script, "frames 1\n");
  const std::string fifo = folder.File("fifo.sim");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0666), 0);
  const std::string zero = folder.File("zero.sim");
  std::filesystem::create_symlink("/dev/zero", zero);
  const struct {
    const char* what;
    std::vector<std::string> args;
  } cases[] = {
      {"a seed of letters", {"--seed", "abc", script}},
      {"an empty seed", {"--seed", "", script}},
      {"a seed out of range", {"--seed", "4294967296", script}},
      {"a negative seed", {"--seed", "-1", script}},
      {"a seed with trailing characters", {"--seed", "12x", script}},
      {"a seed with a blank", {"--seed", " 5", script}},
      {"a seed without its value", {script, "--seed"}},
      {"an unknown option", {"--fast", script}},
      {"a short unknown option", {"-x", script}},
      {"two scripts", {script, script}},
      {"no script", {}},
      {"a missing script", {folder.File("none.sim")}},
      {"a folder as the script", {folder.path().string()}},
      {"a FIFO as the script", {fifo}},
      {"a device as the script", {"/dev/null"}},
      {"/dev/zero behind a link", {zero}},
  };
  for (const auto& c : cases) {
    const Outcome outcome = RunSim(c.args);
    EXPECT_EQ(outcome.status, 2) << c.what;
    EXPECT_FALSE(outcome.errors.empty()) << c.what;
    EXPECT_EQ(outcome.errors.find('\n'), outcome.errors.size() - 1)
        << c.what << ": one line, got: " << outcome.errors;
  }
  EXPECT_EQ(RunSim({"--seed", "4294967295", script}).status, 0);
  EXPECT_EQ(RunSim({"--seed", "0", script}).status, 0);
}

}  // namespace
}  // namespace tw::test
