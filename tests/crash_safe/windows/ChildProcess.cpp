// SPDX-License-Identifier: GPL-3.0-or-later
// The child's command line is quoted as Windows' own parsing reads it back; its output is an
// anonymous pipe only the child inherits.
#include <windows.h>

#include <cstdio>

#include "ChildProcess.h"
#include "platform/files/ProgramFolder.h"
#include "platform/windows/Wide.h"

namespace tw::crashsafe {

namespace {

// The exit code a kill gives: no program of ours ends with it.
constexpr UINT kKilled = 0xDEAD;
constexpr int kStartAttempts = 5;

// One argument as CommandLineToArgvW reads it back: quoted, its quotes and the backslashes
// before them doubled.
std::wstring Quoted(const std::wstring& argument) {
  std::wstring quoted = L"\"";
  size_t backslashes = 0;
  for (const wchar_t c : argument) {
    if (c == L'\\') {
      ++backslashes;
      continue;
    }
    quoted.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(2 * backslashes, L'\\');
  return quoted + L"\"";
}

}  // namespace

std::string BesideThisProgram(const std::string& name) {
  return platform::ProgramFolder() + "\\" + name + ".exe";
}

struct ChildProcess::System {
  HANDLE process = nullptr;
  HANDLE output = nullptr;
  std::optional<int> code;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments)
    : system_(new System) {
  std::wstring line = Quoted(platform::windows::Widen(program));
  for (const std::string& argument : arguments) {
    line += L" " + Quoted(platform::windows::Widen(argument));
  }
  SECURITY_ATTRIBUTES inherited{sizeof inherited, nullptr, TRUE};
  HANDLE write = nullptr;
  if (!::CreatePipe(&system_->output, &write, &inherited, 0)) {
    std::fprintf(stderr, "no pipe for %s: error %lu\n", program.c_str(), ::GetLastError());
    return;
  }
  ::SetHandleInformation(system_->output, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOW start{};
  start.cb = sizeof start;
  start.dwFlags = STARTF_USESTDHANDLES;
  start.hStdOutput = write;
  // What the child says wrong reaches the test's own output.
  start.hStdError = ::GetStdHandle(STD_ERROR_HANDLE);
  // Under a heavy load Wine now and then fails to start a process (once in some thousands of
  // starts): a start is tried again before the caller is told that it failed.
  for (int attempt = 1; attempt <= kStartAttempts && !system_->process; ++attempt) {
    PROCESS_INFORMATION info{};
    if (::CreateProcessW(platform::windows::Widen(program).c_str(), line.data(), nullptr, nullptr,
                         TRUE, 0, nullptr, nullptr, &start, &info)) {
      ::CloseHandle(info.hThread);
      system_->process = info.hProcess;
    } else {
      std::fprintf(stderr, "%s did not start (attempt %d): error %lu\n", program.c_str(), attempt,
                   ::GetLastError());
    }
  }
  ::CloseHandle(write);
}

ChildProcess::~ChildProcess() {
  if (Started() && !Ended(false)) {
    Kill();
    Ended(true);
  }
  if (system_->process) ::CloseHandle(system_->process);
  if (system_->output) ::CloseHandle(system_->output);
  delete system_;
}

bool ChildProcess::Started() const {
  return system_->process != nullptr;
}

bool ChildProcess::Heard() {
  char first = 0;
  DWORD read = 0;
  return Started() && ::ReadFile(system_->output, &first, 1, &read, nullptr) && read == 1;
}

bool ChildProcess::Kill() {
  if (!Started() || Ended(false)) return false;
  // Fails when the program has just ended by itself.
  const bool killed = ::TerminateProcess(system_->process, kKilled);
  Ended(true);
  return killed && system_->code == -1;
}

std::optional<int> ChildProcess::Ended(bool wait) {
  if (Started() && !system_->code &&
      ::WaitForSingleObject(system_->process, wait ? INFINITE : 0) == WAIT_OBJECT_0) {
    DWORD code = 0;
    ::GetExitCodeProcess(system_->process, &code);
    system_->code = code == kKilled ? -1 : static_cast<int>(code);
  }
  return system_->code;
}

}  // namespace tw::crashsafe
