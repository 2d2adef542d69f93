// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recorded run's file, every field it stores and the format's versions, in one place
// (docs/replays.md gives the same with the bytes of each field).
//
// Versions of the format (the 16-bit number after the magic):
//   1  the header, then the body: the slots file, the start state (its generator as the
//      standard library's text), the log of the machine's answers. No longer read: its
//      generator's state depended on the library that wrote it.
//   2  the header gains the start's time (ms since 1970, UTC) and how the run ended (the game
//      ended, or the run reached the format's limit); the start state keeps the generator as
//      its 624 words and position, and the play keys' bindings; a state check after every
//      60th frame is required. A file of version 1 is refused as "recorded by an older
//      version".
//
// The header, in the order stored:
//   magic "TWREPLAY", format (16 bits), game version (text), start (signed, ms since 1970
//   UTC), date (text, the local time of the start), difficulty (text), start level, end level,
//   end score (signed each), frames (varint), end (a byte: RunEnd), bindings (text), body size
//   (varint, at most kLargestBody), body (a block packed with zlib), check sum (32 bits,
//   CRC-32 of every byte before it).
// The body: the slots file (block), the start state (block: runs/StateSnapshot), the log
// (block: runs/AnswerLog).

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

// The log's tags. A frame ends with one byte, the clock's step at its first question of the
// clock: a frame of steady play costs that byte alone.
constexpr uint8_t kFrameStepLimit = 192;  // 0..191: the end of a frame, with that step
constexpr uint8_t kEventsTag = 192;       // the end of a unit of events, then its step
// Frames of steady play in a row: no answer changed but the clock's, by 16 or 17 ms (a 60 Hz
// frame in whole milliseconds). Their count (1 to kLongestSteadyRun), then one bit each (1:
// 17 ms).
constexpr uint8_t kSteadyTag = 193;
constexpr uint32_t kSteadyStep = 16;
constexpr uint32_t kLongestSteadyRun = 240;
constexpr uint8_t kEntryTag = 200;  // + Question: an answer that changed
constexpr uint8_t kCheckTag = 230;
constexpr uint8_t kEndTag = 231;

}  // namespace tw::runs
