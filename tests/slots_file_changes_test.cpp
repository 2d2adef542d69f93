// SPDX-License-Identifier: GPL-3.0-or-later
// The slots screen reads its file again only when the file has changed, so a frame stays cheap
// whatever the file holds, and another copy's saves still show at once.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "TestGame.h"
#include "persist/SauvegardePartie.h"
#include "platform/files/RegularFile.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

// Rewrites `text` at `at` in place (same inode, same size), then puts the modification time
// back: only the change time tells this version from the last.
void RewriteInPlaceKeepingTheTime(const std::string& path, size_t at, const std::string& text) {
  struct stat before {};
  ASSERT_EQ(::stat(path.c_str(), &before), 0);
  const int fd = ::open(path.c_str(), O_WRONLY);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::pwrite(fd, text.data(), text.size(), static_cast<off_t>(at)),
            static_cast<ssize_t>(text.size()));
  const struct timespec times[2] = {before.st_atim, before.st_mtim};
  ASSERT_EQ(::futimens(fd, times), 0);
  ::close(fd);
}

TEST(SlotsFileChanges, AnUnchangedFileIsNotReadAgainAndEveryChangeShowsAtOnce) {
  TestGame game;
  auto& slots = game.g().Slots;
  const std::string path = game.data.File("Partie.txt");
  game.g().GameScreen = game::gsSlots;
  // A file changed within the file system's clock step is read on every frame: wait it out.
  std::this_thread::sleep_for(std::chrono::nanoseconds(platform::kSettleNs) +
                              std::chrono::milliseconds(100));
  game.Frames(1);

  slots.Slots[0][persist::LineOf(&persist::SavedGame::Title)] = "en mémoire";
  game.Frames(2);
  EXPECT_EQ(slots.Slots[0][persist::LineOf(&persist::SavedGame::Title)], "en mémoire")
      << "an unchanged file is read again";

  const std::string bytes = ReadBytes(path);
  RewriteInPlaceKeepingTheTime(path, bytes.find("Nouvelle partie"), "Vieille partie!");
  game.Frames(1);
  EXPECT_EQ(slots.Slots[0][persist::LineOf(&persist::SavedGame::Title)], "Vieille partie!")
      << "a rewrite in place, same size and same modification time";

  // Another copy of the game saves (a new file renamed over the old one).
  persist::SauvegardePartie other(path);
  other.ReadSlotsFile();
  persist::SavedGame values = other.Load(2);
  values.Title = "autre copie";
  other.SaveSlot(2, values);
  game.Frames(1);
  EXPECT_EQ(slots.Slots[2][persist::LineOf(&persist::SavedGame::Title)], "autre copie");
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

TEST(SlotsFileChanges, TheStampOfAFileIsKeptOnlyOnceItSettled) {
  TempFolder folder;
  const std::string path = folder.File("f.txt");
  WriteBytes(path, "un\r\n");
  const auto fresh = platform::ReadRegularFileIfChanged(path, 100, std::nullopt);
  EXPECT_EQ(fresh.error, 0);
  EXPECT_EQ(fresh.bytes, "un\r\n");
  EXPECT_FALSE(fresh.stamp) << "changed just now: it may change again without a new stamp";
  const auto missing = platform::ReadRegularFileIfChanged(folder.File("aucun"), 100, std::nullopt);
  EXPECT_EQ(missing.error, ENOENT);
  EXPECT_FALSE(missing.stamp);
}

}  // namespace
}  // namespace tw::test
