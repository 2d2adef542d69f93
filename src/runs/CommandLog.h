// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A played run as the game's commands: each step's shell::Commands (its key presses, pointer
// moves and clicks, and for a frame the play actions, keys, joystick and clock), each written
// as what changed since the step before, with the caller's own records (state checks, the end)
// between steps. Playing the steps again over the start state plays the run again, whatever
// the machine is asked and how. docs/replays.md gives the bytes.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "runs/ByteCoding.h"
#include "runs/Format.h"
#include "shell/Commands.h"

namespace tw::runs {

class CommandWriter {
 public:
  // Starts a fresh log.
  void Begin();
  void AddStep(const shell::Commands& step);
  // A record of the caller's, between two steps.
  void AddCheck(std::span<const uint8_t> record);
  void AddEnd(std::span<const uint8_t> record);
  const std::vector<uint8_t>& Log() const { return log_.bytes; }

 private:
  void flushSteady();

  ByteWriter log_;
  shell::Commands lastFrame_;
  // Frames of steady play not written yet, and their clock steps (0: 16 ms, 1: 17 ms).
  uint32_t steady_ = 0;
  std::array<uint8_t, kLongestSteadyRun> steadyBits_{};
};

class CommandReader {
 public:
  explicit CommandReader(std::span<const uint8_t> log) : reader_(log) {}

  struct Record {
    enum Kind { Step, Check, End, Broken } kind;
    std::span<const uint8_t> data;  // Check, End: the caller's record
  };
  // The next record; a Step's commands are then Step(). Broken: the log is cut short or
  // malformed.
  Record Next();
  const shell::Commands& Step() const { return step_; }

 private:
  bool readStep();

  ByteReader reader_;
  shell::Commands step_;
  shell::Commands lastFrame_;
  std::vector<uint8_t> steadyBits_;
  size_t steadyAt_ = 0;
  bool ended_ = false;
};

// Walks a whole log without a game: "" when it is well formed, with a state check after every
// kCheckFrames-th frame and nowhere else, else what is wrong. `frames`: the frames it holds.
std::string CheckLog(std::span<const uint8_t> log, uint32_t& frames);

}  // namespace tw::runs
