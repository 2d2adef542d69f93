// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded run's file (docs/replays.md): the header that says what the run was and where
// it started, the machine's answers, and a check sum. Reading never trusts the bytes: a file
// of another format, of a newer game, cut short or damaged gets its own message.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw::runs {

constexpr uint16_t kReplayFormat = 1;
constexpr size_t kLargestReplay = size_t{64} << 20;

struct ReplayFile {
  std::string gameVersion;  // "0.1.0"
  std::string date;         // local time of the start, "2026-12-15 21:07"
  std::string difficulty;   // the slot's difficulty name, as the slots screen shows it
  int startLevel = 0;
  int endLevel = 0;
  int endScore = 0;
  uint32_t frames = 0;
  // The key bindings in force, as their settings text; empty for the game's own keys.
  std::string bindings;
  std::vector<uint8_t> slotsFile;  // Partie.txt as it was when the run started
  std::vector<uint8_t> state;      // SaveState of the start
  std::vector<uint8_t> answers;    // AnswerRecorder's log
};

std::vector<uint8_t> EncodeReplay(const ReplayFile& run);

struct ReplayRead {
  bool ok = false;
  ReplayFile run;
  std::string error;  // the player's message when not ok
};
// `ourVersion`: this game's version; a run of a newer one is refused.
ReplayRead DecodeReplay(std::span<const uint8_t> bytes, std::string_view ourVersion);
ReplayRead ReadReplayFile(const std::string& path, std::string_view ourVersion);

// "2026-12-15-2107-level-12-4450.twr" from the date "2026-12-15 21:07".
std::string ReplayFileName(const ReplayFile& run);

// Writes the run into `folder` (created when missing) under its name, then removes the runs
// that are neither among the ten best scores nor among the last twenty. Throws EInOutError.
void SaveReplay(const std::string& folder, const ReplayFile& run);

// Which of these file names to remove: those outside the ten best scores and the last twenty
// (names sort by date). Names that are not runs' are left alone.
std::vector<std::string> RunsToRemove(std::vector<std::string> names);

// -1, 0 or 1 as version a is older, the same or newer than b ("0.10.0" is after "0.9.2").
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace tw::runs
