// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game to its own file: from the frame a game starts (the play button, a slot, a resumed
// slot) to its end (game over, the win, F2, quitting), each step's commands go to the log,
// with a hash of the state every second and at the end. The run is written when the game
// ends; a write that fails says so on stderr and the game goes on.

#include <cstdint>
#include <string>
#include <vector>

#include "app/StepObserver.h"
#include "runs/CommandLog.h"
#include "runs/ReplayFile.h"
#include "runs/StateSnapshot.h"
#include "screens/Form.h"

namespace tw::runs {

struct RecordingPlace {
  std::string folder;  // the player's replays/ folder, with its trailing '/'
  std::string gameVersion;
  // The most a run's body may hold before the run is closed: the format's limit; a smaller
  // one only to see a run closed at its limit without playing for hours.
  size_t longestBody = kLargestBody;
};

// The bytes of a state check, and of the end record: the whole hash, then the parts' hashes
// (a check carries only those that changed since the one before).
std::vector<uint8_t> CheckRecord(const StateHashes& now, const std::vector<uint8_t>& before);
std::vector<uint8_t> EndRecord(const StateHashes& now);

// Follows the program's steps (AppShell::ObserveSteps) and keeps each step's commands while a
// game is under way.
class GameRecording final : public app::StepObserver {
 public:
  // Recording is off until a place is given.
  void RecordTo(RecordingPlace place) {
    place_ = std::move(place);
    on_ = true;
  }
  void AfterStep(const shell::Commands& step, app::TMainForm& f) override;
  void AfterPass(app::TMainForm& f, bool ended) override;

 private:
  void begin(screens::Form& f);
  // Writes the run; the path written, empty when it could not be (said on stderr).
  std::string finish(screens::Form& f, RunEnd end);

  CommandWriter log_;
  RecordingPlace place_;
  bool on_ = false;
  bool recording_ = false;  // a game is under way and recorded
  uint8_t lastScreen_ = 0;
  ReplayFile run_;
  std::vector<uint8_t> lastParts_;
};

}  // namespace tw::runs
