// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded run played again: the game starts from the run's state, its steps' commands
// come from its log, and every state check of the run is compared with the state reached. The
// run plays in a folder of its own, so that nothing it saves reaches the player's files.

#include <cstdint>
#include <memory>
#include <string>

#include "app/AppShell.h"
#include "runs/CommandLog.h"
#include "runs/ReplayFile.h"

namespace tw::runs {

// A private folder under the system's temporary one, for a run to play in; removed with it.
// While it lives it holds the lock of its own file, so that a later run removes the folders
// of watchers that were killed (their lock is free), never the folder of one still playing.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  // With its trailing '/'; empty when none could be made (Problem() says why).
  const std::string& Path() const { return path_; }
  const std::string& Problem() const { return problem_; }

 private:
  std::string path_;
  std::string problem_;
  int lock_ = -1;
};

// Removes the scratch folders of ours under `temporary` whose watcher is gone.
void RemoveLeftoverScratchFolders(const std::string& temporary);

class ReplayRun {
 public:
  // `device`: where the run is shown and heard; its input is not read, and its clock only
  // waits. The caller reads the run (ReadReplayFile) and keeps it while this lives.
  ReplayRun(const ReplayFile& run, platform::Platform& device, platform::Fonts& fonts,
            const std::string& dataDir);
  ~ReplayRun();
  ReplayRun(const ReplayRun&) = delete;
  ReplayRun& operator=(const ReplayRun&) = delete;

  // False, with Problem() set, when the run's start cannot be installed.
  bool Start();
  // After a failed Start: true when the fault was the game's or the machine's (no data, no
  // display, no temporary folder), false when it was the run's own.
  bool GameFailed() const { return gameFailed_; }

  // Mismatch: the game played otherwise; Damaged: the run does not hold together (its log, its
  // checks, or a header that claims what the play does not end with).
  enum class Status { Playing, Matched, Mismatch, Damaged };
  // Plays the run's steps up to its next frame (the events' steps before it too), then its
  // state check if it has one there. Matched once the run's end is reached, matches, and ends as
  // its header says.
  Status PlayFrame();
  Status Current() const { return status_; }

  uint32_t Frame() const { return frame_; }
  // At a mismatch: "frame 120: Ships differs"; when damaged or not started, the player's
  // message.
  const std::string& Problem() const { return problem_; }
  app::AppShell& Shell() { return *shell_; }
  // Waits are divided by this (a run watched faster); 0 skips them.
  void SetSleepDivisor(uint32_t divisor) { machine_.sleepDivisor = divisor; }

 private:
  Status mismatch(const std::string& what);
  Status damaged(const std::string& what);
  // After the end's check: the header's claims against the state the play ends in.
  Status endAsClaimed();
  Status check(std::span<const uint8_t> record, bool end);

  // What the run's game sees of the machine: no input (the steps come from the run), the key
  // names of the machine's layout, and a clock that only waits, each wait divided.
  struct Machine final : platform::Input, platform::Clock {
    Machine(platform::Input& layout, platform::Clock& waits) : names(layout), sleeper(waits) {}
    bool KeyDown(int) override { return false; }
    uint32_t KeyPresses(int) override { return 0; }
    platform::JoyReading ReadJoystick() override { return {}; }
    platform::PadReading ReadPad() override { return {}; }
    bool PollEvent(platform::Event&) override { return false; }
    bool WaitEvent(platform::Event&) override { return false; }
    int PlaceOf(int virtualKey) override { return names.PlaceOf(virtualKey); }
    std::string KeyName(int place) override { return names.KeyName(place); }
    uint32_t Now() override { return now; }
    void Sleep(uint32_t ms) override {
      now += ms;
      if (sleepDivisor > 0) sleeper.Sleep(ms / sleepDivisor);
    }
    platform::Input& names;
    platform::Clock& sleeper;
    uint32_t sleepDivisor = 1;
    uint32_t now = 0;
  };
  // Runs one of the run's steps as the program's top ran it.
  void step(const shell::Commands& commands);

  const ReplayFile& run_;
  ScratchFolder folder_;
  CommandReader log_;
  Machine machine_;
  platform::Platform platform_;
  std::unique_ptr<app::AppShell> shell_;
  std::vector<std::string> partNames_;
  std::vector<uint8_t> expected_;
  uint32_t frame_ = 0;
  Status status_ = Status::Playing;
  std::string problem_;
  bool gameFailed_ = false;
};

}  // namespace tw::runs
