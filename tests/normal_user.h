// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Checks that must run in a process of their own. Permissions only bind a normal user, and the
// suite runs as root in CI: a check that is about permissions runs in a child process that has
// dropped to the user "nobody" first; a check on a full disk, in one with a small file limit.

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <exception>
#include <functional>
#include <string>

namespace tw::test {

constexpr uid_t kNobody = 65534;

// Runs `check` in a child process, so that what it changes in its process (its user, its
// limits) ends with it, and returns what it returned: "" when everything held, else what went
// wrong.
inline std::string InChildProcess(const std::function<std::string()>& check) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return "no pipe";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(pipeFds[0]);
    std::string result;
    try {
      result = check();
    } catch (const std::exception& error) {
      result = std::string("exception: ") + error.what();
    }
    for (size_t at = 0; at < result.size();) {
      const ssize_t n = ::write(pipeFds[1], result.data() + at, result.size() - at);
      if (n <= 0) break;
      at += static_cast<size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  std::string result;
  char buffer[512];
  for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status)) return "the check's process died: " + result;
  return result;
}

// Runs `check` as a normal user (as "nobody" when the tests run as root), as InChildProcess.
inline std::string AsNormalUser(const std::function<std::string()>& check) {
  return InChildProcess([&check]() -> std::string {
    if (::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
      return "cannot become nobody";
    }
    return check();
  });
}

}  // namespace tw::test
