// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every game to its own file: from the frame a game starts (the play button, a slot, a resumed
// slot) to its end (game over, the win, F2, quitting), the machine's answers go to the log,
// with a hash of the state every second and at the end. The run is written when the game
// ends; a write that fails says so on stderr and the game goes on.

#include <cstdint>
#include <string>
#include <vector>

#include "app/LoopPass.h"
#include "runs/AnswerLog.h"
#include "runs/ReplayFile.h"
#include "runs/StateSnapshot.h"
#include "screens/Form.h"

namespace tw::runs {

// A state check every second of frames.
constexpr uint32_t kCheckFrames = 60;

struct RecordingPlace {
  std::string folder;  // the player's replays/ folder, with its trailing '/'
  std::string gameVersion;
};

// The bytes of a state check, and of the end record: the whole hash, then the parts' hashes
// (a check carries only those that changed since the one before).
std::vector<uint8_t> CheckRecord(const StateHashes& now, const std::vector<uint8_t>& before);
std::vector<uint8_t> EndRecord(const StateHashes& now);

// Stands between the game and the machine's input and clock (below the gamepad's translation,
// so that a run holds what the machine answered): the game runs on Device(), and the shell
// tells the recording after each pass (AppShell::ObservePasses).
class GameRecording final : public app::PassObserver {
 public:
  explicit GameRecording(platform::Platform& device)
      : answers_(device.input, device.clock),
        device_{device.screen, device.audio, answers_, answers_, device.dialogs} {}
  platform::Platform& Device() { return device_; }
  // Recording is off until a place is given.
  void RecordTo(RecordingPlace place) {
    place_ = std::move(place);
    on_ = true;
  }
  void AfterPass(app::LoopPass pass, app::TMainForm& f, bool ended) override;

 private:
  void begin(screens::Form& f);
  void finish(screens::Form& f);

  AnswerRecorder answers_;
  platform::Platform device_;
  RecordingPlace place_;
  bool on_ = false;
  uint8_t lastScreen_ = 0;
  ReplayFile run_;
  std::vector<uint8_t> lastParts_;
};

}  // namespace tw::runs
