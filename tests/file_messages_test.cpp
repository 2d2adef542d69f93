// SPDX-License-Identifier: GPL-3.0-or-later
// What the player reads when a file cannot be used: which file, and why, in the game's
// language; a lock kept by another copy of the game said as such; and a start that needs no
// lock when the player's files are there.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "TestGame.h"
#include "game/GameStart.h"
#include "normal_user.h"
#include "persist/FileReplace.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"
#include "platform/text/Language.h"
#include "screens_probe.h"
#include "shell/Folders.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

std::string ReadMessage(const std::string& path) {
  try {
    persist::ReadLines(path);
  } catch (const EInOutError& error) {
    return error.what();
  }
  return "";
}

std::string WriteMessage(const std::string& path) {
  try {
    persist::WriteLines(path, {"x"});
  } catch (const EInOutError& error) {
    return error.what();
  }
  return "";
}

struct FileFault {
  const char* what;
  // Puts the fault in place and returns the file's path.
  std::function<std::string(const TempFolder& folder)> arrange;
  std::function<std::string(const std::string& path)> use;
  std::string expected;  // with PATH where the file's path goes
};

TEST(FileMessages, NameTheFileAndWhy) {
  const auto slots = [](const TempFolder& f) { return f.File("Partie.txt"); };
  const std::vector<FileFault> faults = {
      {"a missing file", slots, ReadMessage, "Fichier introuvable : PATH"},
      {"a folder in its place",
       [&](const TempFolder& f) {
         fs::create_directory(slots(f));
         return slots(f);
       },
       ReadMessage, "Accès au fichier refusé : PATH (ce n'est pas un fichier ordinaire)"},
      {"a FIFO in its place",
       [&](const TempFolder& f) {
         ::mkfifo(slots(f).c_str(), 0644);
         return slots(f);
       },
       ReadMessage, "Accès au fichier refusé : PATH (ce n'est pas un fichier ordinaire)"},
      {"a file where its folder should be",
       [](const TempFolder& f) {
         WriteBytes(f.File("plain"), "");
         return f.File("plain") + "/Partie.txt";
       },
       ReadMessage, "Fichier introuvable : PATH (un élément du chemin n'est pas un dossier)"},
      {"a read-only file",
       [&](const TempFolder& f) {
         WriteBytes(slots(f), "x\r\n");
         fs::permissions(slots(f), fs::perms::owner_read);
         return slots(f);
       },
       WriteMessage, "Accès au fichier refusé : PATH (permission refusée)"},
  };
  for (const FileFault& fault : faults) {
    TempFolder folder;
    const std::string path = fault.arrange(folder);
    std::string expected = fault.expected;
    expected.replace(expected.find("PATH"), 4, path);
    EXPECT_EQ(fault.use(path), expected) << fault.what;
  }
}

TEST(FileMessages, AnUnreadableFileSaysPermissionDeniedToANormalUser) {
  TempFolder folder;
  const std::string path = folder.File("MeilleurScore.txt");
  WriteBytes(path, "x\r\n");
  fs::permissions(path, fs::perms::owner_write);
  fs::permissions(folder.path(), fs::perms::all);
  EXPECT_EQ(AsNormalUser([&]() -> std::string {
              const std::string message = ReadMessage(path);
              const std::string expected =
                  "Accès au fichier refusé : " + path + " (permission refusée)";
              return message == expected ? "" : "box: '" + message + "'";
            }),
            "");
}

TEST(FileMessages, InEnglishWithoutASpaceBeforeTheColon) {
  ASSERT_EQ(
      platform::UseLanguage(platform::Language::English, platform::LocaleFolder(TW_BUILD_DIR)), "");
  TempFolder folder;
  const std::string path = folder.File("Partie.txt");
  fs::create_directory(path);
  const std::string message = ReadMessage(path);
  EXPECT_EQ(platform::UseLanguage(platform::Language::French, platform::LocaleFolder(TW_BUILD_DIR)),
            "");
  EXPECT_EQ(message, "File access denied: " + path + " (not a regular file)");
}

// A bad number read from a file names the file and the line to mend.
TEST(FileMessages, ABadNumberNamesItsFileAndLine) {
  TempFolder folder;
  const std::string scores = folder.File("MeilleurScore.txt");
  WriteBytes(scores, "Nom\r\n10\r\n1\r\nNom\r\nabc\r\n1\r\n");
  try {
    persist::Score(scores).LoadBestScores();
    ADD_FAILURE() << "abc was read as a number";
  } catch (const EConvertError& error) {
    EXPECT_EQ(std::string(error.what()),
              "'abc' n'est pas une valeur entière correcte : " + scores + ", ligne 5");
  }

  const std::string slotsPath = folder.File("Partie.txt");
  persist::SauvegardePartie slots(slotsPath);
  slots.ResetSlots();
  slots.Slots[3][persist::LineOf(&persist::SavedGame::Money)] = "1e3";
  try {
    slots.Load(3);
    ADD_FAILURE() << "1e3 was read as a number";
  } catch (const EConvertError& error) {
    // Slot 4 starts at line 82; its money is the fourth line.
    EXPECT_EQ(std::string(error.what()),
              "'1e3' n'est pas une valeur entière correcte : " + slotsPath + ", ligne 85");
  }
}

// Another copy that keeps the lock (stopped in a debugger, say): the save says who is in the way.
TEST(FileMessages, ALockKeptByAnotherCopySaysSo) {
  TempFolder folder;
  const std::string path = folder.File("Partie.txt");
  WriteBytes(path, "");
  const int other = ::open((path + ".lock").c_str(), O_RDWR | O_CREAT, 0644);
  ASSERT_GE(other, 0);
  ASSERT_EQ(::flock(other, LOCK_EX), 0);
  std::string message;
  try {
    persist::FileLock lock(path);
  } catch (const EInOutError& error) {
    message = error.what();
  }
  ::close(other);
  EXPECT_EQ(message,
            "Une autre copie du jeu utilise le fichier " + path + " : fermez-la, puis réessayez.");
}

TEST(FileMessages, AStartWithBothFilesPresentTakesNoLock) {
  TempFolder root;
  const std::string games = (root.path() / "games").string();
  fs::create_directories(root.path() / "games/share/games/tidewolf/data");
  const std::string xdg = (root.path() / "xdg").string();
  const fs::path own = root.path() / "xdg/tidewolf";
  fs::create_directories(own);
  for (const char* name : {"MeilleurScore.txt", "Partie.txt"})
    WriteBytes((own / name).string(), "");
  EXPECT_EQ(shell::PrepareUserFolder(shell::ResolveFolders(games + "/bin", xdg.c_str(), nullptr)),
            "");
  // A lock is taken on FILE.lock, made by the first to take it: none may be there. A start
  // that locked would wait behind a copy of the game that is saving.
  std::vector<std::string> made;
  for (const auto& entry : fs::directory_iterator(own)) made.push_back(entry.path().filename());
  std::sort(made.begin(), made.end());
  EXPECT_EQ(made, (std::vector<std::string>{"MeilleurScore.txt", "Partie.txt"}));
}

}  // namespace
}  // namespace tw::test
