// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game saving in one folder at once, and a third reading: no save and no
// score is lost, and no read ever sees a file that is not whole.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <set>

#include "TestGame.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "persist/TextFile.h"

namespace tw::test {
namespace {

constexpr int kSavesEach = 250;
constexpr int kWriters = 2;
constexpr int kSlotOf[kWriters] = {2, 7};

// Writer w saves its own slot with the save's number as its score, then inserts the score
// 2 × k + w: every score is distinct, and each writer's scores climb.
int Points(int writer, int k) {
  return 2 * k + writer;
}

[[noreturn]] void Write(const TempFolder& folder, int writer) {
  int status = 0;
  try {
    persist::SauvegardePartie slots(folder.File("Partie.txt"));
    persist::Score scores(folder.File("MeilleurScore.txt"));
    slots.ReadSlotsFile();
    scores.LoadBestScores();
    for (int k = 1; k <= kSavesEach; ++k) {
      persist::SavedGame values;
      values.Level = 1;
      values.Score = k;
      values.Title = "copie " + std::to_string(writer);
      slots.SaveSlot(kSlotOf[writer], values);
      scores.InsertBestScore(Points(writer, k), "copie " + std::to_string(writer), "1");
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "writer %d: %s\n", writer, error.what());
    status = 1;
  }
  ::_exit(status);
}

// What one read of both files showed; "" when both were whole and nothing went back.
class Reader {
 public:
  explicit Reader(const TempFolder& folder) : folder_(folder) {}

  std::string Look() {
    ++reads_;
    const auto slotLines = persist::ReadLines(folder_.File("Partie.txt"));
    if (slotLines.size() != 270) return "a slots file of " + std::to_string(slotLines.size());
    for (int s = 0; s < 10; ++s) {
      if (slotLines[27 * s] != std::to_string(s + 1)) return "slot " + std::to_string(s) + " cut";
    }
    for (int w = 0; w < kWriters; ++w) {
      const int saved = persist::StrToInt(slotLines[27 * kSlotOf[w] + 2]);
      if (saved < lastSave_[w]) return "a save of copy " + std::to_string(w) + " was lost";
      lastSave_[w] = saved;
    }
    const auto scoreLines = persist::ReadLines(folder_.File("MeilleurScore.txt"));
    if (scoreLines.size() != 30) return "a scores file of " + std::to_string(scoreLines.size());
    // The table is the ten best of all inserts so far: a score seen before may leave it only
    // when ten better ones came.
    std::set<int> table;
    int previous = INT32_MAX;
    for (int r = 0; r < 10; ++r) {
      const int points = persist::StrToInt(scoreLines[3 * r + 1]);
      if (points > previous) return "scores out of order";
      previous = points;
      if (scoreLines[3 * r] != "Vide") table.insert(points);
    }
    for (int points : lastTable_) {
      if (points > previous && table.count(points) == 0) {
        return "the score " + std::to_string(points) + " was lost";
      }
    }
    lastTable_ = table;
    return "";
  }

  int reads() const { return reads_; }

 private:
  const TempFolder& folder_;
  int reads_ = 0;
  int lastSave_[kWriters] = {0, 0};
  std::set<int> lastTable_;
};

TEST(SharedFolder, TwoCopiesSavingAtOnceLoseNothing) {
  TempFolder folder;
  persist::SauvegardePartie(folder.File("Partie.txt")).ResetSlots();
  persist::Score(folder.File("MeilleurScore.txt")).ResetBestScores();

  std::set<pid_t> writers;
  for (int w = 0; w < kWriters; ++w) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) Write(folder, w);
    writers.insert(pid);
  }
  Reader reader(folder);
  std::string problem;
  bool failed = false;
  while (!writers.empty()) {
    if (problem.empty()) problem = reader.Look();
    int status = 0;
    const pid_t done = ::waitpid(-1, &status, problem.empty() ? WNOHANG : 0);
    if (done > 0) {
      writers.erase(done);
      failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    }
  }
  EXPECT_EQ(problem, "") << "after " << reader.reads() << " reads";
  EXPECT_FALSE(failed) << "a copy failed to save";
  EXPECT_EQ(reader.Look(), "");

  persist::SauvegardePartie slots(folder.File("Partie.txt"));
  slots.ReadSlotsFile();
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(slots.Load(kSlotOf[w]).Score, kSavesEach) << w;
    EXPECT_EQ(slots.Load(kSlotOf[w]).Title, "copie " + std::to_string(w));
  }
  EXPECT_EQ(slots.Slots[0][3], "500") << "the other slots keep their defaults";
  persist::Score scores(folder.File("MeilleurScore.txt"));
  scores.LoadBestScores();
  std::vector<int> all;
  for (int w = 0; w < kWriters; ++w) {
    for (int k = 1; k <= kSavesEach; ++k) all.push_back(Points(w, k));
  }
  std::sort(all.rbegin(), all.rend());
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(scores.BestScores[r].BestScore, all[r]) << "row " << r;
    EXPECT_EQ(scores.BestScores[r].BestName, "copie " + std::to_string(all[r] % 2));
  }
  std::printf("%d reads while %d copies saved %d times each\n", reader.reads(), kWriters,
              kSavesEach);
}

}  // namespace
}  // namespace tw::test
