// SPDX-License-Identifier: GPL-3.0-or-later
// Saving survives a kill at any moment: a saver process is killed hard again and again, and
// after every kill each file must still be one whole version that the game reads.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "ChildProcess.h"
#include "SaveHistory.h"
#include "TestFolder.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/files/Utf8Path.h"

namespace tw::crashsafe {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
constexpr unsigned kDelaySeed = 20260615;
// Counted from the moment the saver has read the files: long enough for a dozen saves, and
// short enough that many kills land in the first write after a restart.
constexpr int kLongestDelayUs = 20000;

// Starts the saver on `folder`, waits until it has read the files, waits `delay` more and kills
// it. Returns false when the saver had already stopped on its own (it never should: it saves
// until killed).
bool RunAndKill(const fs::path& folder, std::chrono::microseconds delay, bool inPlace) {
  std::vector<std::string> arguments = {platform::Utf8Of(folder)};
  if (inPlace) arguments.push_back("--in-place");
  ChildProcess saver(BesideThisProgram(TW_CRASH_SAVER), arguments);
  const bool readied = saver.Heard();
  if (readied) std::this_thread::sleep_for(delay);
  return saver.Kill() && readied;
}

TEST(CrashSafeSaving, EveryKillLeavesOneWholeVersionOfEachFile) {
  TestFolder folder;
  ASSERT_FALSE(folder.path().empty());
  FolderState state = StartFolder(folder.path());
  std::mt19937 random(kDelaySeed);
  std::uniform_int_distribution<int> delayUs(0, kLongestDelayUs);

  int newSlots = 0, newScores = 0, betweenWrites = 0, temporaries = 0;
  for (int kill = 1; kill <= kKills; ++kill) {
    const int slotsBefore = state.slotsSave;
    const int scoresBefore = state.scoresSave;
    ASSERT_TRUE(RunAndKill(folder.path(), std::chrono::microseconds(delayUs(random)), false))
        << "the saver stopped by itself before kill " << kill;
    const std::string problem = CheckFolder(folder.path(), state);
    ASSERT_EQ(problem, "") << "after kill " << kill;
    newSlots += state.slotsSave != slotsBefore;
    newScores += state.scoresSave != scoresBefore;
    betweenWrites += state.slotsSave != state.scoresSave;
    temporaries += state.temporaryLeft;
  }
  std::printf(
      "%d kills: %d saves done; a newer slots file after %d kills, a newer best-scores file "
      "after %d; killed between the two writes of a save %d times; a temporary file left "
      "behind (never read by the game) %d times\n",
      kKills, state.slotsSave, newSlots, newScores, betweenWrites, temporaries);
  EXPECT_GT(state.slotsSave, 0) << "the saver never got to save";
}

// The check itself must see a torn or mixed file, or the kill test proves nothing.
TEST(CrashSafeSaving, TheCheckRejectsEveryDamagedFolder) {
  constexpr int kSaves = 14;
  using Damage = std::function<void(const fs::path&, const FolderState&)>;
  auto write = [](const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  };
  auto cut = [](const char* file, int bytesLess) {
    return [=](const fs::path& folder, const FolderState&) {
      fs::resize_file(folder / file, fs::file_size(folder / file) - bytesLess);
    };
  };
  const struct {
    const char* what;
    Damage damage;
  } cases[] = {
      {"slots file cut inside a line", cut(kSlotsFile, 5)},
      {"slots file without its last line end", cut(kSlotsFile, 2)},
      {"best-scores file cut after a line end", cut(kScoresFile, 7)},
      {"slots file emptied",
       [&](const fs::path& folder, const FolderState&) { write(folder / kSlotsFile, ""); }},
      {"line ends without CR",
       [&](const fs::path& folder, const FolderState&) {
         std::string bytes;
         for (const auto& line : persist::ReadLines(platform::Utf8Of(folder / kScoresFile))) {
           bytes += persist::ToWindows1252(line) + "\n";
         }
         write(folder / kScoresFile, bytes);
       }},
      {"best scores two saves behind the slots",
       [&](const fs::path& folder, const FolderState&) {
         write(folder / kScoresFile, ScoresFileAfter(kSaves - 2));
       }},
      {"both files back to an older save",
       [&](const fs::path& folder, const FolderState& state) {
         write(folder / kSlotsFile, SlotsFileAfter(state.freshSlots, kSaves - 1));
         write(folder / kScoresFile, ScoresFileAfter(kSaves - 1));
       }},
      {"one slot value from another save",
       [](const fs::path& folder, const FolderState&) {
         persist::SauvegardePartie slots(platform::Utf8Of(folder / kSlotsFile));
         slots.ReadSlotsFile();
         slots.Slots[SlotOfSave(kSaves)][16] = SavedGameOfSave(kSaves - 10).Title;
         slots.WriteSlotsFile();
       }},
      {"a stray file beside them",
       [&](const fs::path& folder, const FolderState&) { write(folder / "Partie.txt.bak", "x"); }},
  };
  for (const auto& c : cases) {
    TestFolder folder;
    FolderState state = StartFolder(folder.path());
    persist::SauvegardePartie slots(platform::Utf8Of(folder.path() / kSlotsFile));
    persist::Score scores(platform::Utf8Of(folder.path() / kScoresFile));
    slots.ReadSlotsFile();
    for (int k = 1; k <= kSaves; ++k) {
      slots.SaveSlot(SlotOfSave(k), SavedGameOfSave(k));
      scores.InsertBestScore(k, NameOfSave(k), LevelOfSave(k));
    }
    ASSERT_EQ(CheckFolder(folder.path(), state), "") << "before: " << c.what;
    c.damage(folder.path(), state);
    EXPECT_NE(CheckFolder(folder.path(), state), "") << c.what;
  }
}

// A saver that rewrites a file where it stands is caught by the same kills.
TEST(CrashSafeSaving, KillsCatchASaverThatWritesInPlace) {
  TestFolder folder;
  FolderState state = StartFolder(folder.path());
  std::mt19937 random(kDelaySeed);
  std::uniform_int_distribution<int> delayUs(0, kLongestDelayUs);
  int kills = 0;
  std::string problem;
  while (problem.empty() && kills < 40) {
    ++kills;
    if (!RunAndKill(folder.path(), std::chrono::microseconds(delayUs(random)), true)) {
      problem = "the saver could not read what it left";
      break;
    }
    problem = CheckFolder(folder.path(), state);
  }
  std::printf("in-place saver: torn file found after %d kills: %s\n", kills, problem.c_str());
  EXPECT_NE(problem, "");
}

}  // namespace
}  // namespace tw::crashsafe
