// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded run played again: the game starts from the run's state, the machine's answers
// come from its log, and every state check of the run is compared with the state reached. The
// run plays in a folder of its own, so that nothing it saves reaches the player's files.

#include <cstdint>
#include <memory>
#include <string>

#include "app/AppShell.h"
#include "runs/AnswerLog.h"
#include "runs/ReplayFile.h"

namespace tw::runs {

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

  enum class Status { Playing, Matched, Mismatch };
  // Plays the run's next frame (and the events handled before it), then its state check if it
  // has one there. Matched once the run's end is reached and matches.
  Status PlayFrame();
  Status Current() const { return status_; }

  uint32_t Frame() const { return frame_; }
  // At a mismatch: "frame 120: Ships differs".
  const std::string& Problem() const { return problem_; }
  app::AppShell& Shell() { return *shell_; }
  AnswerReplayer& Answers() { return answers_; }

 private:
  Status mismatch(const std::string& what);
  Status check(std::span<const uint8_t> record, bool end);

  const ReplayFile& run_;
  std::string folder_;
  AnswerReplayer answers_;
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
