// SPDX-License-Identifier: GPL-3.0-or-later
// Two copies of the game saving in one folder at once, and a third reading: no save and no
// score is lost, and no read ever sees a file that is not whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "ChildProcess.h"
#include "SharedSaves.h"
#include "TestFolder.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "persist/TextFile.h"

namespace tw::crashsafe {
namespace {

// What one read of both files showed; "" when both were whole and nothing went back.
class Reader {
 public:
  explicit Reader(const TestFolder& folder) : folder_(folder) {}

  std::string Look() {
    ++reads_;
    const auto slotLines = persist::ReadLines(folder_.File("Partie.txt"));
    if (slotLines.size() != 270) return "a slots file of " + std::to_string(slotLines.size());
    for (int s = 0; s < 10; ++s) {
      if (slotLines[27 * s] != std::to_string(s + 1)) return "slot " + std::to_string(s) + " cut";
    }
    for (int w = 0; w < kCopies; ++w) {
      const int saved = persist::StrToInt(slotLines[27 * kSlotOfCopy[w] + 2]);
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
  const TestFolder& folder_;
  int reads_ = 0;
  int lastSave_[kCopies] = {};
  std::set<int> lastTable_;
};

TEST(SharedFolder, TwoCopiesSavingAtOnceLoseNothing) {
  TestFolder folder;
  persist::SauvegardePartie(folder.File("Partie.txt")).ResetSlots();
  persist::Score(folder.File("MeilleurScore.txt")).ResetBestScores();

  std::vector<std::unique_ptr<ChildProcess>> copies;
  for (int c = 0; c < kCopies; ++c) {
    copies.push_back(std::make_unique<ChildProcess>(
        BesideThisProgram(TW_CRASH_SAVER),
        std::vector<std::string>{platform::Utf8Of(folder.path()), "--copy", std::to_string(c)}));
    ASSERT_TRUE(copies.back()->Started());
  }
  Reader reader(folder);
  std::string problem;
  bool failed = false;
  // Reads while either copy saves; once a read went wrong, only waits for their end.
  for (size_t running = copies.size(); running > 0;) {
    if (problem.empty()) problem = reader.Look();
    running = 0;
    for (const auto& copy : copies) {
      const auto code = copy->Ended(!problem.empty());
      if (code) failed |= *code != 0;
      running += !code;
    }
  }
  EXPECT_EQ(problem, "") << "after " << reader.reads() << " reads";
  EXPECT_FALSE(failed) << "a copy failed to save";
  EXPECT_EQ(reader.Look(), "");

  persist::SauvegardePartie slots(folder.File("Partie.txt"));
  slots.ReadSlotsFile();
  for (int w = 0; w < kCopies; ++w) {
    EXPECT_EQ(slots.Load(kSlotOfCopy[w]).Score, kSavesEachCopy) << w;
    EXPECT_EQ(slots.Load(kSlotOfCopy[w]).Title, NameOfCopy(w));
  }
  EXPECT_EQ(slots.Slots[0][3], "500") << "the other slots keep their defaults";
  persist::Score scores(folder.File("MeilleurScore.txt"));
  scores.LoadBestScores();
  std::vector<int> all;
  for (int w = 0; w < kCopies; ++w) {
    for (int k = 1; k <= kSavesEachCopy; ++k) all.push_back(PointsOfCopy(w, k));
  }
  std::sort(all.rbegin(), all.rend());
  for (int r = 0; r < 10; ++r) {
    EXPECT_EQ(scores.BestScores[r].BestScore, all[r]) << "row " << r;
    EXPECT_EQ(scores.BestScores[r].BestName, NameOfCopy(all[r] % 2));
  }
  std::printf("%d reads while %d copies saved %d times each\n", reader.reads(), kCopies,
              kSavesEachCopy);
}

}  // namespace
}  // namespace tw::crashsafe
