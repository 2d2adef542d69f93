// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game to its own file: from the frame a game starts (the play button, a slot, a resumed
// slot) to its end (game over, the win, F2, quitting), the machine's answers go to the log,
// with a hash of the state every second and at the end. The run is written when the game
// ends; a write that fails says so on stderr and the game goes on.

#include <cstdint>
#include <string>
#include <vector>

#include "persist/ReplayFile.h"
#include "platform/AnswerLog.h"
#include "screens/Form.h"
#include "screens/StateSnapshot.h"

namespace tw::app {

// A state check every second of frames.
constexpr uint32_t kCheckFrames = 60;

struct RecordingPlace {
  std::string folder;  // the player's replays/ folder, with its trailing '/'
  std::string gameVersion;
};

// The bytes of a state check, and of the end record: the whole hash, then the parts' hashes
// (a check carries only those that changed since the one before).
std::vector<uint8_t> CheckRecord(const screens::StateHashes& now,
                                 const std::vector<uint8_t>& before);
std::vector<uint8_t> EndRecord(const screens::StateHashes& now);

class GameRecording {
 public:
  explicit GameRecording(platform::AnswerRecorder& answers) : answers_(answers) {}
  // Recording is off until a place is given.
  void RecordTo(RecordingPlace place) {
    place_ = std::move(place);
    on_ = true;
  }
  // After each pass of the program's loop: `ended` once the program has ended.
  void AfterUnit(platform::UnitKind kind, screens::Form& f, bool ended);

 private:
  void begin(screens::Form& f);
  void finish(screens::Form& f);

  platform::AnswerRecorder& answers_;
  RecordingPlace place_;
  bool on_ = false;
  uint8_t lastScreen_ = 0;
  persist::ReplayFile run_;
  std::vector<uint8_t> lastParts_;
};

}  // namespace tw::app
