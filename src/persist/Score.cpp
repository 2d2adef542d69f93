// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Score.h"

#include <vector>

#include "persist/TextFile.h"

namespace tw::persist {

void Score::LoadBestScores() {
  const std::vector<std::string> lines = ReadLines(path_);
  std::array<BestScoreRow, 10> loaded{};
  for (size_t row = 0; row < loaded.size(); ++row) {
    const size_t first = row * 3;
    if (first >= lines.size()) break;  // a short file: the rest are empty rows
    // A row cut short by the end of the file keeps the empty row's values for what is missing.
    loaded[row].BestName = lines[first];
    if (first + 1 < lines.size()) {
      std::string number = lines[first + 1];
      while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.pop_back();
      loaded[row].BestScore = StrToInt(number);
    }
    if (first + 2 < lines.size()) loaded[row].BestLevel = lines[first + 2];
  }
  BestScores = loaded;
}

void Score::SaveBestScores() const {
  std::vector<std::string> lines;
  for (const auto& row : BestScores) {
    lines.push_back(row.BestName);
    lines.push_back(std::to_string(row.BestScore));
    lines.push_back(row.BestLevel);
  }
  WriteLines(path_, lines);
}

void Score::InsertBestScore(int points, const std::string& name, const std::string& levelText) {
  size_t rank = 0;
  while (rank < BestScores.size() && BestScores[rank].BestScore > points) ++rank;
  if (rank == BestScores.size()) return;
  LastRank = static_cast<int>(rank);
  for (size_t row = BestScores.size() - 1; row > rank; --row) BestScores[row] = BestScores[row - 1];
  BestScores[rank] = {points, name, levelText};
  SaveBestScores();
}

void Score::ResetBestScores() {
  BestScores.fill(BestScoreRow{});
  LastRank = -1;
  SaveBestScores();
}

}  // namespace tw::persist
