// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Score.h"

#include <exception>
#include <filesystem>
#include <optional>
#include <vector>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "platform/files/Utf8Path.h"

namespace tw::persist {

namespace {

constexpr size_t kRowLines = 30;

std::array<BestScoreRow, 10> ReadTable(const std::string& path) {
  const std::vector<std::string> lines = ReadLines(path);
  std::array<BestScoreRow, 10> loaded{};
  for (size_t row = 0; row < loaded.size() && kRowLines + row < lines.size(); ++row) {
    loaded[row].RunFile = lines[kRowLines + row];
  }
  for (size_t row = 0; row < loaded.size(); ++row) {
    const size_t first = row * 3;
    if (first >= lines.size()) break;  // a short file: the rest are empty rows
    // A row cut short by the end of the file keeps the empty row's values for what is missing.
    loaded[row].BestName = lines[first];
    if (first + 1 < lines.size()) {
      std::string number = lines[first + 1];
      while (!number.empty() && (number.back() == ' ' || number.back() == '\t')) number.pop_back();
      try {
        loaded[row].BestScore = StrToInt(number);
      } catch (const EConvertError& error) {
        throw InFile(error, path, first + 2);
      }
    }
    if (first + 2 < lines.size()) loaded[row].BestLevel = lines[first + 2];
  }
  return loaded;
}

}  // namespace

void Score::LoadBestScores() {
  BestScores = ReadTable(path_);
}

void Score::SaveBestScores() const {
  std::vector<std::string> lines;
  bool runs = false;
  for (const auto& row : BestScores) {
    lines.push_back(row.BestName);
    lines.push_back(std::to_string(row.BestScore));
    lines.push_back(row.BestLevel);
    runs = runs || !row.RunFile.empty();
  }
  // Without a run, the file is the 30 lines it has always been.
  if (runs) {
    for (const auto& row : BestScores) lines.push_back(row.RunFile);
  }
  WriteLines(path_, lines);
}

std::string RunsFolderBeside(const std::string& scoresPath) {
  const size_t slash = scoresPath.find_last_of('/');
  return (slash == std::string::npos ? std::string() : scoresPath.substr(0, slash + 1)) +
         "replays/";
}

std::string RunPath(const std::string& scoresPath, const BestScoreRow& row) {
  const std::string& name = row.RunFile;
  const std::string_view suffix = ".twr";
  if (name.size() <= suffix.size() || name[0] == '.' ||
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) {
    return "";
  }
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '-' || c == '_' || c == '.';
    if (!plain) return "";
  }
  return RunsFolderBeside(scoresPath) + name;
}

std::string KeptRunPath(const std::string& scoresPath, const BestScoreRow& row) {
  const std::string path = RunPath(scoresPath, row);
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(platform::PathOf(path), error) ? path
                                                                                          : "";
}

void Score::InsertBestScore(int points, const std::string& name, const std::string& levelText,
                            const std::string& runFile) {
  // The table is taken from the file as it stands under the lock, so a score another copy of
  // the game inserted since is kept. When the file cannot be read whole, the result still
  // enters the table shown, and the file is left as it is.
  std::optional<FileLock> lock;
  std::exception_ptr unread;
  try {
    lock.emplace(path_);
    BestScores = ReadTable(path_);
  } catch (const EInOutError& error) {
    if (!lock || error.code != kFileNotFound) unread = std::current_exception();
  } catch (const EConvertError&) {
    unread = std::current_exception();
  }
  size_t rank = 0;
  while (rank < BestScores.size() && BestScores[rank].BestScore > points) ++rank;
  if (rank == BestScores.size()) return;
  LastRank = static_cast<int>(rank);
  for (size_t row = BestScores.size() - 1; row > rank; --row) BestScores[row] = BestScores[row - 1];
  BestScores[rank] = {points, name, levelText, runFile};
  if (unread) std::rethrow_exception(unread);
  SaveBestScores();
}

void Score::ResetBestScores() {
  const FileLock lock(path_);
  BestScores.fill(BestScoreRow{});
  LastRank = -1;
  SaveBestScores();
}

}  // namespace tw::persist
