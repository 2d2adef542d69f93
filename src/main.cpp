// SPDX-License-Identifier: GPL-3.0-or-later
// The game: the real window, sound and input.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <new>
#include <string_view>

#include "app/AppShell.h"
#include "app/CommandLine.h"
#include "app/Settings.h"
#include "platform/files/ProgramFolder.h"
#include "platform/sdl/Sdl.h"
#include "platform/text/Language.h"
#include "platform/text/Translate.h"
#include "runs/Demo.h"
#include "runs/GameRecording.h"
#include "runs/RunViewer.h"
#include "runs/WatchReplay.h"
#include "shell/BaseFolders.h"
#include "shell/Folders.h"

namespace {

constexpr int kBadCommandLine = 2;

// On Windows the player's files, settings included, live in %APPDATA%\Tidewolf: "" elsewhere.
std::string WindowsPlayerFolder() {
  const std::string roaming = tw::platform::RoamingFolder();
  return roaming.empty() ? "" : roaming + "/Tidewolf/";
}

std::filesystem::path SettingsPath(const std::string& windowsPlayerFolder) {
  if (!windowsPlayerFolder.empty()) {
    return std::filesystem::path(windowsPlayerFolder) / "settings.conf";
  }
  return tw::app::SettingsPath(std::getenv("XDG_CONFIG_HOME"), std::getenv("HOME"));
}

// Windows' game reads its data beside itself, wherever the player's files are.
tw::shell::Folders ResolveFolders(const std::string& windowsPlayerFolder) {
  if (!windowsPlayerFolder.empty()) {
    return {tw::platform::ProgramFolder() + "/data/", windowsPlayerFolder};
  }
  return tw::shell::ResolveFolders(tw::platform::ProgramFolder(), std::getenv("XDG_DATA_HOME"),
                                   std::getenv("HOME"));
}

// TIDEWOLF_WINDOWED=1 asks for a window, below the command line and above the settings.
tw::app::Choices FromEnvironment() {
  tw::app::Choices choices;
  const char* windowed = std::getenv("TIDEWOLF_WINDOWED");
  if (windowed && std::strcmp(windowed, "1") == 0) choices.windowMode = tw::app::WindowMode::Window;
  return choices;
}

// Playing and watching a run open the same window: full screen and sharp unless chosen
// otherwise.
void ShapeWindow(tw::platform::Sdl& sdl, const tw::app::Choices& choices,
                 const std::string& dataFolder) {
  sdl.SetFullscreen(choices.windowMode.value_or(tw::app::WindowMode::Fullscreen) ==
                    tw::app::WindowMode::Fullscreen);
  sdl.SetIconFile(dataFolder + "Images/icon.bmp");
  sdl.SetScaling(choices.scaling.value_or(tw::platform::Scaling::Sharp));
}

}  // namespace

int main(int argc, char** argv) try {
  std::vector<std::string> arguments = tw::platform::ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  argc = static_cast<int>(arguments.size());
  argv = pointers.data();
  const std::vector<std::string_view> args(argv + std::min(argc, 1), argv + argc);
  const auto line = tw::app::ParseCommandLine(args);
  const std::string windowsPlayerFolder = WindowsPlayerFolder();
  // The saves and the settings read the same variables: a relative one, ignored by both, is
  // named once.
  if (const std::string ignored = tw::shell::IgnoredFolderVariables(
          std::getenv("XDG_CONFIG_HOME"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
      windowsPlayerFolder.empty() && !ignored.empty()) {
    std::cerr << ignored << "\n";
  }
  const tw::app::SettingsFile settings = tw::app::LoadSettings(SettingsPath(windowsPlayerFolder));
  if (!settings.unread.empty()) {
    std::cerr << "tidewolf: " << settings.path.string() << ": " << settings.unread
              << "; the settings are not used and the file is left as it is\n";
  }
  tw::app::Choices choices =
      tw::app::Merge(tw::app::Merge(settings.choices, FromEnvironment()), line.choices);
  // Before the usage, which is translated too.
  if (const std::string unusable = tw::platform::UseLanguage(
          tw::platform::ChooseLanguage(
              choices.language ? tw::platform::LanguageCode(*choices.language) : "", "",
              std::getenv),
          tw::platform::LocaleFolder(tw::platform::ProgramFolder()));
      !unusable.empty()) {
    std::cerr << "tidewolf: " << unusable << "\n";
  }
  switch (line.action) {
    case tw::app::CommandLine::Help:
      std::cout << tw::app::Usage();
      return 0;
    case tw::app::CommandLine::Version:
      std::cout << "tidewolf " TIDEWOLF_VERSION "\n";
      return 0;
    case tw::app::CommandLine::Bad:
      std::cerr << "tidewolf: " << tw::app::FaultMessage(line) << "\n" << tw::app::Usage();
      return kBadCommandLine;
    case tw::app::CommandLine::Play:
      break;
  }
  const auto folders = ResolveFolders(windowsPlayerFolder);
  if (!line.replay.empty()) {
    // Watching a run changes nothing of the player's: no settings are written either.
    int status = 0;
    {
      tw::platform::Sdl sdl;
      ShapeWindow(sdl, choices, folders.data);
      tw::platform::Fonts fonts;
      status =
          tw::runs::WatchReplay(sdl.platform(), fonts, folders.data, line.replay, TIDEWOLF_VERSION);
    }
    tw::platform::ReleaseFontLibraries();
    return status;
  }
  // Without its folder the game could keep no score and no save: it says where and why.
  if (const std::string unprepared = tw::shell::PrepareUserFolder(folders); !unprepared.empty()) {
    tw::platform::Sdl sdl;
    sdl.platform().dialogs.MessageBox(tw::_("Erreur"), unprepared);
    return 1;
  }
  int status = 0;
  {
    tw::platform::Sdl sdl;
    ShapeWindow(sdl, choices, folders.data);
    tw::platform::Fonts fonts;
    tw::runs::GameRecording recording;
    tw::app::AppShell shell(
        sdl.platform(), fonts, folders.data,
        static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count()),
        folders.user);
    if (choices.bindings) shell.UseBindings(*choices.bindings);
    shell.ObserveSteps(recording);
    if (choices.record.value_or(true)) {
      recording.RecordTo({folders.user + "replays/", TIDEWOLF_VERSION});
    }
    if (!line.noDemo && choices.demo.value_or(true)) {
      // On the machine itself: a demo is no part of any recorded game.
      shell.PlayDemosWith([&sdl, &fonts, &folders] {
        return tw::runs::StartDemo(sdl.platform(), fonts, folders.data, folders.user + "replays/",
                                   TIDEWOLF_VERSION);
      });
    }
    // A best score's run, from the best-scores screen: on the machine itself too.
    shell.WatchRunsWith(
        [&sdl, &fonts, &folders](const std::string& path, const std::string& about) {
          return tw::runs::WatchInGame(sdl.platform(), fonts, folders.data, path, about,
                                       TIDEWOLF_VERSION);
        });
    status = shell.Run();
    choices.bindings = shell.BindingsToKeep();
    choices.windowMode =
        sdl.Fullscreen() ? tw::app::WindowMode::Fullscreen : tw::app::WindowMode::Window;
  }
  tw::platform::ReleaseFontLibraries();
  if (const auto error = tw::app::SaveSettings(settings, choices); !error.empty()) {
    std::cerr << "tidewolf: " << tw::_("les réglages n'ont pas été enregistrés : ") << error
              << "\n";
  }
  return status;
} catch (const std::bad_alloc&) {
  // Before the window or after it: the terminal is all that is left to say it.
  std::fputs(tw::_("La mémoire est épuisée : fermez d'autres programmes, puis relancez le jeu."),
             stderr);
  std::fputc('\n', stderr);
  return 1;
}
