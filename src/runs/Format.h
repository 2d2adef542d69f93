// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorded run's file, every field it stores and the format's versions, in one place
// (docs/replays.md gives the same with the bytes of each field).
//
// Versions of the format (the 16-bit number after the magic):
//   1  the header, then the body: the slots file, the start state (its generator as the
//      standard library's text), the log of the machine's answers to the program's questions.
//      No longer read: its generator's state depended on the library that wrote it, and its
//      log on the questions.
//   2  the log holds each step's commands (shell::Commands) instead of the machine's answers,
//      so a change in how the program's top asks the machine records nothing again; the
//      header gains the start's time (ms since 1970, UTC) and how the run ended (the game
//      ended, or the run reached the format's limit); the start state keeps the generator as
//      its 624 words and position, the play keys' bindings and the last frame's commands; a
//      state check after every 60th frame is required. A file of version 1 is refused as
//      "recorded by an older version".
//
// The header, in the order stored:
//   magic "TWREPLAY", format (16 bits), game version (text), start (signed, ms since 1970
//   UTC), date (text, the local time of the start), difficulty (text), start level, end level,
//   end score (signed each), frames (varint), end (a byte: RunEnd), bindings (text), body size
//   (varint, at most kLargestBody), body (a block packed with zlib), check sum (32 bits,
//   CRC-32 of every byte before it).
// The body: the slots file (block), the start state (block: runs/StateSnapshot), the log of the
// steps' commands (block: runs/CommandLog).

#include <cstddef>
#include <cstdint>

namespace tw::runs {

constexpr char kMagic[8] = {'T', 'W', 'R', 'E', 'P', 'L', 'A', 'Y'};
constexpr uint16_t kReplayFormat = 2;

// The most a run's body holds unpacked: the recorder closes a run that reaches it, the reader
// refuses a larger one.
constexpr size_t kLargestBody = size_t{64} << 20;
// The most a run's file holds: the packed body (zlib may grow what it cannot pack by a little)
// and the header.
constexpr size_t kLargestReplay = kLargestBody + (kLargestBody >> 8) + (size_t{1} << 16);
// The room the recorder keeps free for the pass under way and the end's record.
constexpr size_t kRoomToClose = size_t{1} << 20;

// How a run ended.
enum class RunEnd : uint8_t {
  GameEnded,     // the game was over, abandoned or quit, or the program ended
  LimitReached,  // the run reached kLargestBody; the game went on unrecorded
};

// A state check after every this many frames.
constexpr uint32_t kCheckFrames = 60;

// The log's tags: a step whose commands changed, a run of steady frames, a state check, the end.
// A steady frame is one without events whose readings are the last frame's, its clock 16 or
// 17 ms later (a 60 Hz frame in whole milliseconds): their count (1 to kLongestSteadyRun), then
// one bit each (1: 17 ms).
constexpr uint8_t kSteadyTag = 193;
constexpr uint8_t kStepTag = 194;
constexpr uint8_t kCheckTag = 230;
constexpr uint8_t kEndTag = 231;
constexpr uint32_t kSteadyStep = 16;
constexpr uint32_t kLongestSteadyRun = 240;
// A step's flags, after kStepTag: what follows.
constexpr uint8_t kStepFrame = 1;          // the step ends with a frame (its clock follows)
constexpr uint8_t kStepEvents = 2;         // its events
constexpr uint8_t kStepActions = 4;        // the play actions, changed since the last frame
constexpr uint8_t kStepKeys = 8;           // the keys that changed since the last frame
constexpr uint8_t kStepJoystick = 16;      // the joystick, changed since the last frame
constexpr uint8_t kStepPadInUse = 32;      // the value of Commands::padInUse
constexpr uint8_t kStepPadConnected = 64;  // the value of Commands::padConnected
constexpr uint8_t kEventAnswers = 0x80;    // an event's kind | this: the presses at an answer
// The most events one step holds.
constexpr uint32_t kMostEvents = 4096;

}  // namespace tw::runs
