// SPDX-License-Identifier: GPL-3.0-or-later
// settings.conf belongs to the player as much as to the game: the game changes its own lines
// in place, keeps every other line, never writes a file it could not read, and ends on a
// hang-up as on SIGTERM, keeping the run's choices. The last checks run the real executable on
// SDL's dummy drivers, as a normal user, and end it with a signal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <thread>
#include <vector>

#include "TestGame.h"
#include "app/Settings.h"
#include "normal_user.h"
#include "persist/KeyValueLines.h"

namespace tw::app {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

struct UpdateCase {
  const char* what;
  std::string text;
  Choices remembered, run;
  std::string expected;
};

TEST(SettingsLines, TheRunsChangesGoInPlaceAndEveryOtherLineStays) {
  const Choices window{WindowMode::Window, {}, {}, {}};
  const Choices full{WindowMode::Fullscreen, {}, {}, {}};
  const std::string header =
      "# Tidewolf's settings. The game changes its own lines when it ends and keeps the others.\n";
  const UpdateCase cases[] = {
      {"a new file: a header, then the run's keys",
       "",
       {},
       {full.windowMode, Scaling::Smooth, {}, {}},
       header + "window=fullscreen\nscale=smooth\n"},
      {"nothing chosen: nothing written", "", {}, {}, ""},
      {"comments, blank lines, unknown keys and CR LF stay; a missing key is added as CR LF",
       "# mine\r\n\r\nvolume=3\r\n  window = fullscreen  \r\nlang=fr\r\n",
       full,
       {WindowMode::Window, Scaling::Nearest, Language::French, {}},
       "# mine\r\n\r\nvolume=3\r\nwindow=window\r\nlang=fr\r\nscale=nearest\r\n"},
      {"the key's last line is the one a reader takes: it is changed",
       "window=window\n#window=fullscreen\nwindow=huge\n", window, full,
       "window=window\n#window=fullscreen\nwindow=fullscreen\n"},
      {"an unfinished last line is finished before a new one",
       "volume=3",
       {},
       window,
       "volume=3\nwindow=window\n"},
      {"a value the run did not change stays as the player wrote it, even if edited meanwhile",
       "window = fullscreen \n", window, window, "window = fullscreen \n"},
      {"a value the file already holds is not rewritten", "window = window \n", full, window,
       "window = window \n"},
      {"the language goes by its code",
       "lang=en\n",
       {},
       {{}, {}, Language::French, {}},
       "lang=fr\n"},
      {"recording is on or off", "record=on\n", {}, {{}, {}, {}, {}, false}, "record=off\n"},
  };
  for (const UpdateCase& c : cases) {
    EXPECT_EQ(UpdateSettings(c.text, c.remembered, c.run), c.expected) << c.what;
  }
}

// The nine play keys go together: written when the player chose keys of their own, taken out
// when they went back to the layout's defaults, left alone when the run did not change them.
TEST(SettingsLines, ThePlayKeysAreWrittenAllNineAndTakenOutForTheDefaults) {
  shell::Bindings mine;
  for (int a = 0; a < shell::kActions; ++a) mine.places[a] = 4 + a;
  shell::Bindings other = mine;
  shell::Bind(other, shell::Action::Fire, 30);
  const std::string nine =
      "key.up=4\nkey.down=5\nkey.left=6\nkey.right=7\nkey.fire=8\nkey.bomb=9\nkey.pause=10\n"
      "key.save=11\nkey.abandon=12\n";
  const std::string theirs = std::string(nine).replace(nine.find("fire=8"), 6, "fire=30");
  const auto chose = [](const shell::Bindings& b) {
    Choices c;
    c.bindings = b;
    return c;
  };
  const UpdateCase cases[] = {
      {"keys of the player's own: the nine lines after the others",
       "# mine\nwindow=window\n",
       {},
       chose(mine),
       "# mine\nwindow=window\n" + nine},
      {"back to the defaults: the nine lines go, every other line stays",
       "# mine\n" + nine + "volume=3\nkey.fire=8\n",
       chose(mine),
       {},
       "# mine\nvolume=3\n"},
      {"one key changed: its line changes in place", "lang=fr\n" + nine, chose(mine), chose(other),
       "lang=fr\n" + std::string(nine).replace(nine.find("fire=8"), 6, "fire=30")},
      {"keys the run did not change stay as written", "key.up = 4\n" + nine.substr(9), chose(mine),
       chose(mine), "key.up = 4\n" + nine.substr(9)},
      {"defaults throughout: no key line", "window=window\n", {}, {}, "window=window\n"},
      {"keys another copy of the game wrote stay when the run changed none", "lang=fr\n" + theirs,
       chose(mine), chose(mine), "lang=fr\n" + theirs},
  };
  for (const UpdateCase& c : cases) {
    EXPECT_EQ(UpdateSettings(c.text, c.remembered, c.run), c.expected) << c.what;
  }
}

TEST(SettingsLines, EntriesSkipCommentsBlankLinesAndLinesWithoutEquals) {
  const persist::KeyValueLines lines("# a=b\n\nplain\r\n k = v \r\n=x\nlast=");
  const auto entries = lines.Entries();
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].key, "k");
  EXPECT_EQ(entries[0].value, "v");
  EXPECT_EQ(entries[1].key, "");
  EXPECT_EQ(entries[2].key, "last");
  EXPECT_EQ(entries[2].value, "");
  EXPECT_EQ(lines.Text(), "# a=b\n\nplain\r\n k = v \r\n=x\nlast=");
}

// The file is read again when the game ends: a line the player added while it ran stays.
TEST(SettingsFiles, WhatWasWrittenDuringTheRunStays) {
  test::TempFolder folder;
  const fs::path path = folder.path() / "tidewolf" / "settings.conf";
  const SettingsFile missing = LoadSettings(path);
  EXPECT_EQ(missing.unread, "");
  ASSERT_EQ(SaveSettings(missing, {WindowMode::Window, {}, {}, {}}), "");
  const SettingsFile loaded = LoadSettings(path);
  EXPECT_EQ(loaded.choices.windowMode, WindowMode::Window);
  WriteAll(path, ReadAll(path) + "# added while the game ran\nvolume=7\n");
  ASSERT_EQ(SaveSettings(loaded, {WindowMode::Fullscreen, Scaling::Nearest, {}, {}}), "");
  const std::string text = ReadAll(path);
  EXPECT_NE(text.find("window=fullscreen\n# added while the game ran\nvolume=7\nscale=nearest\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(std::distance(fs::directory_iterator(path.parent_path()), fs::directory_iterator()),
            2)  // the file and its lock
      << "a temporary file was left";
}

TEST(SettingsFiles, AFileThatCouldNotBeReadIsNeverWritten) {
  test::TempFolder folder;
  const fs::path path = folder.path() / "settings.conf";
  const std::string big = "window=window\n" + std::string(64 * 1024, '#') + "\n";
  WriteAll(path, big);
  const SettingsFile tooBig = LoadSettings(path);
  EXPECT_EQ(tooBig.unread, "larger than 64 KiB");
  EXPECT_FALSE(tooBig.choices.windowMode);
  // Mended while the game ran, it is still left alone: the run did not start from it.
  WriteAll(path, "window=window\n");
  EXPECT_EQ(SaveSettings(tooBig, {WindowMode::Fullscreen, {}, {}, {}}), "");
  EXPECT_EQ(ReadAll(path), "window=window\n");
  // Read at the start, but no longer at the end.
  const SettingsFile read = LoadSettings(path);
  WriteAll(path, big);
  EXPECT_NE(SaveSettings(read, {WindowMode::Fullscreen, {}, {}, {}}), "");
  EXPECT_EQ(ReadAll(path), big);
}

// The real game, as a normal user: its settings folder and game folder are private copies.
class RealGame : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    game_ = new test::TempFolder;
    fs::copy(fs::path(TW_BUILD_DIR) / "tidewolf", game_->path() / "tidewolf");
    test::MakeDataFolder(game_->path() / "data");
    // The player's files beside the game, which a normal user must be able to write.
    for (const auto& entry : fs::recursive_directory_iterator(game_->path())) {
      fs::permissions(entry.path(), fs::perms::others_read | fs::perms::others_write,
                      fs::perm_options::add);
    }
  }
  static void TearDownTestSuite() {
    delete game_;
    game_ = nullptr;
  }

  void SetUp() override {
    fs::create_directories(config());
    for (const fs::path& folder : {home_.path(), config()}) {
      fs::permissions(folder, fs::perms::all);
    }
  }

  fs::path config() const { return home_.path() / "config" / "tidewolf"; }
  fs::path settings() const { return config() / "settings.conf"; }
  // A file the game's user owns, as the player's own file would be.
  void GiveToPlayer(const fs::path& path) const {
    if (::geteuid() == 0) {
      [[maybe_unused]] const int owned = ::chown(path.c_str(), test::kNobody, test::kNobody);
    }
  }

  struct Outcome {
    int status = -1;  // the exit status, 128 + the signal that ended it, -1 when it did not end
    std::string errors;
  };

  // Starts the game with `args`, sends `signal` once it runs (its SIGTERM handler is in place),
  // and waits for its end. With `hangUpsIgnored`, the game is started as nohup starts it, and
  // SIGTERM follows the signal.
  Outcome Run(const std::vector<std::string>& args, int signal, bool hangUpsIgnored = false) {
    const std::string errorsFile = (home_.path() / "errors.txt").string();
    const pid_t child = ::fork();
    if (child == 0) {
      const int errors = ::open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
      ::dup2(errors, STDERR_FILENO);
      const int quiet = ::open("/dev/null", O_WRONLY);
      ::dup2(quiet, STDOUT_FILENO);
      if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setgid(test::kNobody) != 0 ||
                               ::setuid(test::kNobody) != 0)) {
        ::_exit(126);
      }
      ::signal(SIGHUP, hangUpsIgnored ? SIG_IGN : SIG_DFL);
      ::setenv("SDL_VIDEODRIVER", "dummy", 1);
      ::setenv("SDL_AUDIODRIVER", "dummy", 1);
      ::setenv("HOME", home_.path().c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (home_.path() / "config").c_str(), 1);
      std::string program = (game_->path() / "tidewolf").string();
      std::vector<std::string> copies(args);
      std::vector<char*> argv{program.data()};
      for (auto& arg : copies) argv.push_back(arg.data());
      argv.push_back(nullptr);
      ::execv(argv[0], argv.data());
      ::_exit(127);
    }
    Outcome outcome;
    int status = 0;
    const auto until = [&](auto ended, int seconds) {
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
      while (!ended() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    };
    bool gone = false;
    const auto exited = [&] {
      return gone || (gone = ::waitpid(child, &status, WNOHANG) == child);
    };
    until([&] { return exited() || Catches(child, SIGTERM); }, 30);
    if (!gone) {
      ::kill(child, signal);
      if (hangUpsIgnored) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        if (!exited()) ::kill(child, SIGTERM);
      }
      until(exited, 30);
    }
    if (!gone) {
      ::kill(child, SIGKILL);
      ::waitpid(child, &status, 0);
    } else {
      outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    outcome.errors = ReadAll(errorsFile);
    return outcome;
  }

  // The caller should not see the player's file as the player does not: read as the owner.
  std::string Settings() const {
    fs::permissions(settings(), fs::perms::owner_read, fs::perm_options::add);
    return ReadAll(settings());
  }

  test::TempFolder home_;

 private:
  static bool Catches(pid_t process, int signal) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
      if (line.rfind("SigCgt:", 0) == 0) {
        return (std::stoull(line.substr(7), nullptr, 16) >> (signal - 1)) & 1;
      }
    }
    return false;
  }

  static test::TempFolder* game_;
};

test::TempFolder* RealGame::game_ = nullptr;

TEST_F(RealGame, KeepsThePlayersLinesAndChangesItsOwnInPlace) {
  WriteAll(settings(), "# my settings\n\nvolume=3\nwindow=fullscreen\nlang=fr\n");
  GiveToPlayer(settings());
  const Outcome outcome = Run({"--window", "--scale", "nearest"}, SIGTERM);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(Settings(), "# my settings\n\nvolume=3\nwindow=window\nlang=fr\nscale=nearest\n");
}

TEST_F(RealGame, AHangUpKeepsTheRunsChoicesAsSigtermDoes) {
  const Outcome outcome = Run({"--window", "--scale", "smooth"}, SIGHUP);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  const std::string text = Settings();
  EXPECT_NE(text.find("window=window\n"), std::string::npos) << text;
  EXPECT_NE(text.find("scale=smooth\n"), std::string::npos) << text;
}

TEST_F(RealGame, AHangUpIgnoredByWhoeverStartedTheGameStaysIgnored) {
  const Outcome outcome = Run({"--window"}, SIGHUP, true);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(Settings().find("window=window\n"), std::string::npos);
}

struct UnreadCase {
  const char* what;
  std::string text;
  fs::perms perms;
  const char* said;
};

// Each file would be rewritten if the game wrote what it ran with: it does not.
TEST_F(RealGame, NeverWritesAFileItCouldNotRead) {
  const UnreadCase cases[] = {
      {"over 64 KiB", "window=fullscreen\n" + std::string(70 * 1024, '#') + "\n",
       fs::perms::owner_read | fs::perms::owner_write, "larger than 64 KiB"},
      {"write only (0200)", "window=fullscreen\nscale=smooth\nlang=en\n", fs::perms::owner_write,
       "Permission denied"},
  };
  for (const UnreadCase& c : cases) {
    WriteAll(settings(), c.text);
    GiveToPlayer(settings());
    fs::permissions(settings(), c.perms);
    const Outcome outcome = Run({"--window"}, SIGTERM);
    EXPECT_EQ(outcome.status, 0) << c.what << ": " << outcome.errors;
    EXPECT_NE(outcome.errors.find(settings().string() + ": " + c.said +
                                  "; the settings are not used and the file is left as it is"),
              std::string::npos)
        << c.what << ": " << outcome.errors;
    EXPECT_TRUE(Settings() == c.text) << c.what << ": the file was written";
  }
  // Not a regular file: left as it is, and the game still ends well.
  fs::remove(settings());
  fs::create_directory(settings());
  const Outcome outcome = Run({"--window"}, SIGTERM);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_NE(outcome.errors.find("not a regular file"), std::string::npos) << outcome.errors;
  EXPECT_TRUE(fs::is_directory(settings()));
}

// A game killed while it wrote the file left its temporary twin: the next start removes it, and
// only what has the twins' own pattern.
TEST_F(RealGame, RemovesTheTemporaryFilesAKilledGameLeft) {
  const fs::path ours[] = {config() / "settings.conf.tmp-Ab3xY9", config() / "settings.conf.tmp"};
  const fs::path others[] = {config() / "settings.conf.tmp-mine.bak",
                             config() / "settings.conf.tmp-abcdef7", config() / "notes.tmp-Ab3xY9"};
  for (const fs::path& path : ours) WriteAll(path, "window=win");
  for (const fs::path& path : others) WriteAll(path, "mine");
  for (const fs::path& path : ours) GiveToPlayer(path);
  fs::create_directory(config() / "settings.conf.tmp-folder");
  const Outcome outcome = Run({"--window"}, SIGTERM);
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  for (const fs::path& path : ours) EXPECT_FALSE(fs::exists(path)) << path;
  for (const fs::path& path : others) EXPECT_TRUE(fs::exists(path)) << path;
  EXPECT_TRUE(fs::is_directory(config() / "settings.conf.tmp-folder"));
}

}  // namespace
}  // namespace tw::app
