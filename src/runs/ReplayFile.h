// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded run's file (runs/Format.h, docs/replays.md): the header that says what the run was
// and where it started, each step's commands, and a check sum. Reading never trusts the bytes:
// a file of another format, of a newer game, cut short or damaged gets its own message, which
// names the file.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runs/Format.h"

namespace tw::runs {

struct ReplayFile {
  std::string gameVersion;  // "0.1.0"
  int64_t startMs = 0;      // the start, in ms since 1970 (UTC): the keeping rule's order
  std::string date;         // local time of the start, "2026-12-15 21:07"
  std::string difficulty;   // the slot's difficulty name, as the slots screen shows it
  int startLevel = 0;
  int endLevel = 0;
  int endScore = 0;
  uint32_t frames = 0;
  RunEnd end = RunEnd::GameEnded;
  // The key bindings in force, as their settings text; empty for the game's own keys.
  std::string bindings;
  std::vector<uint8_t> slotsFile;  // Partie.txt as it was when the run started
  std::vector<uint8_t> state;      // SaveState of the start
  std::vector<uint8_t> answers;    // CommandWriter's log: each step's commands
};

// The body's size unpacked: what kLargestBody bounds.
size_t BodySize(const ReplayFile& run);
std::vector<uint8_t> EncodeReplay(const ReplayFile& run);

struct ReplayRead {
  bool ok = false;
  ReplayFile run;
  std::string error;  // the player's message when not ok
};
// `ourVersion`: this game's version; a run of a newer one is refused.
ReplayRead DecodeReplay(std::span<const uint8_t> bytes, std::string_view ourVersion);
// The same, from a file: every message then starts with the file's name.
ReplayRead ReadReplayFile(const std::string& path, std::string_view ourVersion);

// "2026-12-15-2107-level-12-4450.twr" from the date "2026-12-15 21:07".
std::string ReplayFileName(const ReplayFile& run);

// Writes the run into `folder` (created when missing) under its name, or its first free twin
// ("-2", "-3" ...), never over another file; then removes the runs that are neither among the
// ten best scores nor among the last twenty nor `named` (those the best-scores rows name),
// never the one just written. All of it under the
// folder's lock, which also clears the temporaries a killed game left. The path written;
// throws EInOutError naming the folder or the file.
std::string SaveReplay(const std::string& folder, const ReplayFile& run,
                       const std::vector<std::string>& named = {});

// What the keeping rule knows of a run in the folder.
struct KeptRun {
  std::string name;
  int64_t startMs = 0;  // from its header; 0 when unreadable (then the oldest)
  long long score = 0;  // from its header, else from its name
};
// Which of these runs to remove: those outside the ten best scores and the twenty latest
// starts (twins in the order of their numbers) and not `named`, never `written`.
std::vector<std::string> RunsToRemove(std::vector<KeptRun> runs, const std::string& written,
                                      const std::vector<std::string>& named = {});

// -1, 0 or 1 as version a is older, the same or newer than b. Numbers between the dots are
// compared as numbers of any length ("0.10.0" is after "0.9.2"); with the same numbers, a
// pre-release ("0.1.0-rc1", after a '-') comes before its release, and two pre-releases
// compare by their tags' text.
int CompareVersions(std::string_view a, std::string_view b);

}  // namespace tw::runs
