// SPDX-License-Identifier: GPL-3.0-or-later
// Saving survives a kill at any moment: a saver process is killed with SIGKILL again and
// again, and after every kill each file must still be one whole version that the game reads.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "SaveHistory.h"
#include "persist/Score.h"
#include "persist/TextFile.h"

extern char** environ;

namespace tw::crashsafe {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 300;
constexpr unsigned kDelaySeed = 20260615;
// Counted from the moment the saver has read the files: long enough for a dozen saves, and
// short enough that many kills land in the first write after a restart.
constexpr int kLongestDelayUs = 20000;

class Folder {
 public:
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "tidewolf-kill-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~Folder() {
    std::error_code error;
    fs::remove_all(path_, error);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

// Starts the saver on `folder`, waits until it has read the files, waits `delay` more and kills
// it. Returns false when the saver had already stopped on its own (it never should: it saves
// until killed).
bool RunAndKill(const fs::path& folder, std::chrono::microseconds delay, bool inPlace) {
  std::string saver = TW_CRASH_SAVER;
  std::string where = folder.string();
  std::string mode = "--in-place";
  char* argv[] = {saver.data(), where.data(), inPlace ? mode.data() : nullptr, nullptr};
  int ready[2];
  if (::pipe(ready) != 0) return false;
  posix_spawn_file_actions_t actions;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_adddup2(&actions, ready[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_addclose(&actions, ready[0]);
  pid_t pid = 0;
  const bool started = ::posix_spawn(&pid, saver.c_str(), &actions, nullptr, argv, environ) == 0;
  ::posix_spawn_file_actions_destroy(&actions);
  ::close(ready[1]);
  if (!started) {
    ::close(ready[0]);
    return false;
  }
  char first = 0;
  const bool readied = ::read(ready[0], &first, 1) == 1;
  ::close(ready[0]);  // later output of the saver, if any, is not needed
  if (readied) std::this_thread::sleep_for(delay);
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return readied && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

TEST(CrashSafeSaving, EveryKillLeavesOneWholeVersionOfEachFile) {
  Folder folder;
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
         for (const auto& line : persist::ReadLines((folder / kScoresFile).string())) {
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
         persist::SauvegardePartie slots((folder / kSlotsFile).string());
         slots.ReadSlotsFile();
         slots.Slots[SlotOfSave(kSaves)][16] = SavedGameOfSave(kSaves - 10).Title;
         slots.WriteSlotsFile();
       }},
      {"a stray file beside them",
       [&](const fs::path& folder, const FolderState&) { write(folder / "Partie.txt.bak", "x"); }},
  };
  for (const auto& c : cases) {
    Folder folder;
    FolderState state = StartFolder(folder.path());
    persist::SauvegardePartie slots((folder.path() / kSlotsFile).string());
    persist::Score scores((folder.path() / kScoresFile).string());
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
  Folder folder;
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
