// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A program the tests start beside themselves, hear from, kill hard and wait for, with each
// system's own calls: the kill is SIGKILL on the desktop, TerminateProcess on Windows, neither
// of which lets the program run another instruction.

#include <optional>
#include <string>
#include <vector>

namespace tw::crashsafe {

// The program `name` in the test program's own folder.
std::string BesideThisProgram(const std::string& name);

class ChildProcess {
 public:
  // Starts `program` with `arguments` (UTF-8), its output to a pipe the test reads.
  ChildProcess(const std::string& program, const std::vector<std::string>& arguments);
  ~ChildProcess();  // kills the program if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const;
  // Waits for the first byte of the program's output; false when it ended without one.
  bool Heard();
  // Kills it hard. True when it was still running: it died of the kill.
  bool Kill();
  // Its exit status once it has ended (-1 when it was killed), waiting for it when `wait`;
  // none while it runs.
  std::optional<int> Ended(bool wait);

 private:
  struct System;
  System* system_;
};

}  // namespace tw::crashsafe
