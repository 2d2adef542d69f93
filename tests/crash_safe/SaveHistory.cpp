// SPDX-License-Identifier: GPL-3.0-or-later
#include "SaveHistory.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/files/Utf8Path.h"

namespace tw::crashsafe {

namespace {

namespace fs = std::filesystem;
using persist::kLinesPerSlot;
using persist::kSlotCount;

constexpr int kScoreRows = 10;

// Binary mode keeps each CR LF as it is on disk, which the byte comparison relies on. A file that
// cannot be opened reads as empty.
std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The save's number as the game reads it back; -1 when the game cannot read the file.
int SlotsSaveIn(const fs::path& path, std::string& problem) {
  persist::SauvegardePartie slots(platform::Utf8Of(path));
  slots.ReadSlotsFile();
  int newest = 0;
  for (int s = 0; s < kSlotCount; ++s) {
    newest = std::max(newest, slots.Load(s).Score);
  }
  if (persist::ReadLines(platform::Utf8Of(path)).size() !=
      static_cast<size_t>(kSlotCount * kLinesPerSlot)) {
    problem = "the slots file does not hold 270 lines";
  }
  return newest;
}

int ScoresSaveIn(const fs::path& path, std::string& problem) {
  persist::Score score(platform::Utf8Of(path));
  score.LoadBestScores();
  if (persist::ReadLines(platform::Utf8Of(path)).size() != 3 * kScoreRows) {
    problem = "the best-scores file does not hold 30 lines";
  }
  return score.BestScores[0].BestScore;
}

}  // namespace

// Save 1 goes to slot 0, save 10 to slot 9 and save 11 to slot 0 again. k must be at least 1,
// since 0 would give -1.
int SlotOfSave(int k) {
  return (k - 1) % kSlotCount;
}

persist::SavedGame SavedGameOfSave(int k) {
  constexpr std::array<const char*, 3> kDifficulties = {"Facile", "Moyen", "Difficile"};
  persist::SavedGame game;
  // Each number from its line and the save; each flag a bit of the save.
  int line = 0, flag = 0;
  // The visiting order is part of the result: the line number counts every field, strings
  // included, while the flag number advances on bools only. The saver and the checker both build
  // their values here, so they agree.
  persist::VisitSlotLines(game, [&](auto& field) {
    ++line;
    using T = std::remove_cvref_t<decltype(field)>;
    // For save 14 the second line, if an int, holds 28 % 997 + 2 = 30.
    if constexpr (std::is_same_v<T, int>) field = k * line % 997 + line;
    // Save 14 is 1110 in binary, so the first flag is false and the next three are true.
    if constexpr (std::is_same_v<T, bool>) field = (k >> flag++) & 1;
  });
  // Set after the visit, which would otherwise overwrite it with a made-up number; the checker
  // finds k through this field.
  game.Score = k;
  // The title's length changes from save to save, so a cut file cannot pass for a whole one.
  game.Title = "Partie n° " + std::to_string(k) + std::string(k % 11, '~');
  game.Difficulty = kDifficulties[k % 3];
  return game;
}

// The stars vary the length: save 13 ends with six, save 14 with none. The accented letters put
// the Windows-1252 conversion to work too.
std::string NameOfSave(int k) {
  return "Hélène " + std::to_string(k) + std::string(k % 7, '*');
}

// Levels run from 1 to 42: save 41 gives 42 and save 42 gives 1.
std::string LevelOfSave(int k) {
  return std::to_string(k % 42 + 1);
}

std::string FileBytes(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const auto& line : lines) bytes += persist::ToWindows1252(line) + "\r\n";
  return bytes;
}

std::string SlotsFileAfter(const std::vector<std::string>& freshSlots, int K) {
  std::vector<std::string> lines = freshSlots;
  // Each slot holds the newest save that went into it.
  for (int k = std::max(1, K - kSlotCount + 1); k <= K; ++k) {
    persist::SlotLines slot;
    persist::EncodeSlot(SavedGameOfSave(k), slot);
    // The first line of each slot keeps its fresh text; only the lines after it are replaced. With
    // 27 lines to a slot, save 12 goes to slot 1 and is copied from index 28 on. For K = 14 the
    // loop runs from 5 to 14 and fills all ten slots; for K = 3 the last seven stay fresh.
    std::copy(slot.begin() + 1, slot.end(), lines.begin() + SlotOfSave(k) * kLinesPerSlot + 1);
  }
  return FileBytes(lines);
}

std::string ScoresFileAfter(int K) {
  std::vector<std::string> lines;
  for (int row = 0; row < kScoreRows; ++row) {
    // Row 0 is the newest save. With K = 3 the first three rows hold saves 3, 2 and 1, and the
    // other seven hold the empty entry.
    const int k = K - row;
    if (k >= 1) {
      lines.insert(lines.end(), {NameOfSave(k), std::to_string(k), LevelOfSave(k)});
    } else {
      lines.insert(lines.end(), {"Vide", "0", "-"});
    }
  }
  return FileBytes(lines);
}

FolderState StartFolder(const fs::path& folder) {
  persist::SauvegardePartie slots(platform::Utf8Of(folder / kSlotsFile));
  slots.ResetSlots();
  persist::Score(platform::Utf8Of(folder / kScoresFile)).ResetBestScores();
  FolderState state;
  state.freshSlots = persist::ReadLines(slots.Path());
  return state;
}

std::string CheckFolder(const fs::path& folder, FolderState& state) {
  state.temporaryLeft = false;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = platform::Utf8Of(entry.path().filename());
    if (name == kScoresFile || name == kSlotsFile) continue;
    if (name == std::string(kScoresFile) + ".lock" || name == std::string(kSlotsFile) + ".lock") {
      continue;
    }
    // The game opens only its two files by name; a half-written twin is never read, and the
    // next save removes it.
    if (persist::IsTwinName(name, kScoresFile) || persist::IsTwinName(name, kSlotsFile)) {
      state.temporaryLeft = true;
      continue;
    }
    return "unexpected file " + name;
  }

  std::string problem;
  int slotsSave = 0;
  int scoresSave = 0;
  try {
    slotsSave = SlotsSaveIn(folder / kSlotsFile, problem);
    scoresSave = ScoresSaveIn(folder / kScoresFile, problem);
  } catch (const std::exception& error) {
    return std::string("the game cannot read the files: ") + error.what();
  }
  if (!problem.empty()) return problem;
  if (ReadBytes(folder / kSlotsFile) != SlotsFileAfter(state.freshSlots, slotsSave)) {
    return "the slots file is not the version of save " + std::to_string(slotsSave);
  }
  if (ReadBytes(folder / kScoresFile) != ScoresFileAfter(scoresSave)) {
    return "the best-scores file is not the version of save " + std::to_string(scoresSave);
  }
  if (slotsSave < state.slotsSave || scoresSave < state.scoresSave) {
    return "a file went back to an older save";
  }
  // The saver writes the slot, then the score of the same save.
  if (slotsSave != scoresSave && slotsSave != scoresSave + 1) {
    return "the files are " + std::to_string(slotsSave - scoresSave) + " saves apart";
  }
  state.slotsSave = slotsSave;
  state.scoresSave = scoresSave;
  return "";
}

}  // namespace tw::crashsafe
