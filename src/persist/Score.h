// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten best results and their file, rewritten whole after every change.

#include <array>
#include <string>

namespace tw::persist {

struct BestScoreRow {
  int BestScore = 0;
  std::string BestName = "Vide";
  std::string BestLevel = "-";
};

class Score {
 public:
  explicit Score(std::string path) : path_(std::move(path)) {}

  std::array<BestScoreRow, 10> BestScores{};
  int LastRank = 0;  // row of the last insertion; -1 after a reset

  // Read once at start-up. Throws EInOutError or EConvertError; missing rows stay empty rows.
  void LoadBestScores();
  void SaveBestScores() const;
  // Inserts into the table as the file holds it now (re-read under the file's lock) and
  // rewrites it. A result below row 9 inserts nothing and leaves LastRank alone. When the file
  // exists but cannot be read whole, the row enters the table in memory, the read error is
  // thrown and the file is not written.
  void InsertBestScore(int points, const std::string& name, const std::string& levelText);
  void ResetBestScores();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tw::persist
