// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/files/ProgramFolder.h"

#include <windows.h>

// The shell's header needs the system's first.
#include <shlobj.h>

#include <vector>

#include "platform/windows/Wide.h"

namespace tw::platform {

std::string ProgramFolder() {
  // A path longer than MAX_PATH is possible: the buffer grows until the name fits.
  std::vector<wchar_t> name(MAX_PATH);
  for (;;) {
    const DWORD n = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return ".";
    if (n < name.size()) {
      const std::wstring_view path(name.data(), n);
      const size_t slash = path.find_last_of(L"\\/");
      return slash == std::wstring_view::npos ? "." : windows::Narrow(path.substr(0, slash));
    }
    name.resize(name.size() * 2);
  }
}

std::string RoamingFolder() {
  PWSTR folder = nullptr;
  std::string roaming;
  if (::SHGetKnownFolderPath(FOLDERID_RoamingAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK) {
    roaming = windows::Narrow(folder);
  }
  ::CoTaskMemFree(folder);
  return roaming;
}

std::vector<std::string> ProgramArguments(int, char**) {
  int count = 0;
  wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
  std::vector<std::string> arguments;
  for (int i = 0; wide && i < count; ++i) arguments.push_back(windows::Narrow(wide[i]));
  ::LocalFree(wide);
  return arguments;
}

}  // namespace tw::platform
