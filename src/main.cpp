// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the real window, sound and input.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "app/AppShell.h"
#include "platform/Language.h"
#include "platform/Sdl.h"
#include "platform/Translate.h"
#include "shell/Folders.h"

namespace {

std::string ExecutableFolder() {
  std::error_code error;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::string(".") : self.parent_path().string();
}

// The value of --lang, or "" when not given.
std::string_view LanguageOption(int argc, char** argv) {
  for (int i = 1; i + 1 < argc; ++i) {
    if (std::string_view(argv[i]) == "--lang") return argv[i + 1];
  }
  return "";
}

}  // namespace

int main(int argc, char** argv) {
  tw::platform::UseLanguage(
      tw::platform::ChooseLanguage(LanguageOption(argc, argv), "", std::getenv),
      tw::platform::LocaleFolder(ExecutableFolder()));
  const auto folders = tw::shell::ResolveFolders(ExecutableFolder(), std::getenv("XDG_DATA_HOME"),
                                                 std::getenv("HOME"));
  // Without its folder the game could keep no score and no save: it says where and why.
  if (const std::string unprepared = tw::shell::PrepareUserFolder(folders); !unprepared.empty()) {
    tw::platform::Sdl sdl;
    sdl.platform().dialogs.MessageBox(tw::_("Erreur"), unprepared);
    return 1;
  }
  int status = 0;
  {
    tw::platform::Sdl sdl;
    tw::platform::Fonts fonts;
    tw::app::AppShell shell(
        sdl.platform(), fonts, folders.data,
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
        folders.user);
    status = shell.Run();
  }
  tw::platform::ReleaseFontLibraries();
  return status;
}
