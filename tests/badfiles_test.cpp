// SPDX-License-Identifier: GPL-3.0-or-later
// Files that misbehave: a full disk, bytes the code page leaves undefined, a folder in place
// of a file, broken pictures and sounds. The stated message comes, and no good file is damaged.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "TestGame.h"
#include "normal_user.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "platform/Errors.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Runs `write` in a child process whose files may not grow past `limit` bytes, as on a full
// disk; returns the message of the error it met, or "" when it wrote.
std::string WriteWithSizeLimit(rlim_t limit, const std::function<void()>& write) {
  return InChildProcess([&]() -> std::string {
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &small);
    try {
      write();
    } catch (const EInOutError& e) {
      return e.what();
    }
    return "";
  });
}

TEST(FullDisk, SavingTheBestScoresReportsItAndKeepsTheOldFile) {
  TempFolder folder;
  persist::Score scores(folder.File("MeilleurScore.txt"));
  scores.ResetBestScores();
  const std::string before = Bytes(scores.Path());
  const std::string message =
      WriteWithSizeLimit(64, [&] { scores.InsertBestScore(10, std::string(200, 'n'), "3"); });
  EXPECT_EQ(Opening(message), "Disque plein");
  EXPECT_EQ(Bytes(scores.Path()), before);
  EXPECT_FALSE(fs::exists(scores.Path() + ".tmp"));
}

TEST(FullDisk, SavingASlotReportsItAndKeepsTheOldFile) {
  TempFolder folder;
  persist::SauvegardePartie slots(folder.File("Partie.txt"));
  slots.ResetSlots();
  const std::string before = Bytes(slots.Path());
  const std::string message = WriteWithSizeLimit(1000, [&] {
    persist::SavedGame game = slots.Load(3);
    game.Title = "disque plein";
    slots.SaveSlot(3, game);
  });
  EXPECT_EQ(Opening(message), "Disque plein");
  EXPECT_EQ(Bytes(slots.Path()), before);
}

TEST(CodePage, EveryByteOfANameComesBackAsItWas) {
  TempFolder folder;
  std::string name;
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') name += static_cast<char>(b);
  }
  std::string file = name + "\r\n5\r\n7\r\n";
  for (int row = 1; row < 10; ++row) file += "Vide\r\n0\r\n-\r\n";
  std::ofstream(folder.File("MeilleurScore.txt"), std::ios::binary) << file;
  persist::Score scores(folder.File("MeilleurScore.txt"));
  scores.LoadBestScores();
  scores.InsertBestScore(1, "x", "1");  // rewrites the whole file
  const std::string after = Bytes(scores.Path());
  EXPECT_EQ(after.substr(0, name.size() + 2), name + "\r\n")
      << "bytes the code page leaves undefined are kept as they were";
}

TEST(StartUp, AFolderInPlaceOfTheBestScoresFileIsRefused) {
  TestGame game(1, false);
  fs::remove(game.data.File("MeilleurScore.txt"));
  fs::create_directory(game.data.File("MeilleurScore.txt"));
  EXPECT_FALSE(game.shell->Start());
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "Accès au fichier refusé");
}

TEST(StartUp, ATruncatedPictureIsReportedAndTheProgramEnds) {
  TestGame game(1, false);
  const std::string sheet = game.data.File("Images/Sprite.bmp");
  fs::resize_file(sheet, 100);
  EXPECT_FALSE(game.shell->Start());
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_NE(game.h.messageBoxes[0].text.find("Sprite.bmp"), std::string::npos);
}

}  // namespace
}  // namespace tw::test
