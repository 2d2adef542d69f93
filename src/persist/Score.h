// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten best results and their file, rewritten whole after every change. The file holds the
// ten rows in 30 lines, three a row, as it always has; when a row's game was recorded, ten more
// lines follow, each the file name of row 0 to 9's run in the replays/ folder beside it (empty
// for a row without one). A file of 30 lines is one whose rows name no run; a reader that
// stops at 30 lines reads the same rows.

#include <array>
#include <string>

namespace tw::persist {

struct BestScoreRow {
  int BestScore = 0;
  std::string BestName = "Vide";
  std::string BestLevel = "-";
  // The file name of the row's recorded run in replays/, empty when there is none.
  std::string RunFile;
};

// The folder of the recorded runs beside a best-scores file.
std::string RunsFolderBeside(const std::string& scoresPath);
// The path of the row's run, when it names one by a plain file name of a run ("….twr", letters,
// digits, '-', '_' and '.', not starting with '.'); empty otherwise, so that a file changed by
// hand cannot send the viewer out of the folder.
std::string RunPath(const std::string& scoresPath, const BestScoreRow& row);
// The same, only while that file is still in the folder.
std::string KeptRunPath(const std::string& scoresPath, const BestScoreRow& row);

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
  // `runFile`: the file name of the game's run in replays/, if it was recorded.
  void InsertBestScore(int points, const std::string& name, const std::string& levelText,
                       const std::string& runFile = "");
  void ResetBestScores();

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace tw::persist
