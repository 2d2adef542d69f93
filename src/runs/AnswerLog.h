// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A played run as the machine's answers. The recorder stands between the game and the back
// end's input and clock and logs each answer that differs from the last one of its kind; the
// replayer gives the same answers back, at the same questions, so the game plays the run
// again without knowing. The log is cut into units, one per pass of the program's loop (a
// frame, or the events handled between two frames), and carries the caller's own records
// (state checks, the end) between units. docs/replays.md gives the bytes.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Platform.h"
#include "platform/input/KeyPlaces.h"
#include "runs/ByteCoding.h"

namespace tw::runs {

enum class UnitKind { Frame, Events };

// The questions a run's log answers, in the order of their tags.
enum class Question : uint8_t { KeyDown, KeyPresses, Joystick, Pad, PollEvent, WaitEvent, Now };

// The keys a run answers for: the 256 virtual keys, then the keys by their place on the
// keyboard (vk::Place), which the play actions are bound to.
constexpr int kVirtualKeys = 256;
constexpr int kAnsweredKeys = kVirtualKeys + platform::place::Count;

// What the game last heard; the recorder and the replayer both start from these defaults.
struct Answers {
  std::array<bool, kAnsweredKeys> keyDown{};
  std::array<uint32_t, kAnsweredKeys> keyPresses{};
  platform::JoyReading joystick{};
  platform::PadReading pad{};
  uint32_t now = 0;
};

class AnswerRecorder final : public platform::Input, public platform::Clock {
 public:
  AnswerRecorder(platform::Input& input, platform::Clock& clock) : input_(input), clock_(clock) {}

  // Starts a fresh log; until Stop, every answer is logged.
  void Begin();
  void Stop() { on_ = false; }
  bool Recording() const { return on_; }
  // Ends the unit of questions asked since the last one.
  void EndUnit(UnitKind kind);
  // A record of the caller's, between two units.
  void AddCheck(std::span<const uint8_t> record);
  void AddEnd(std::span<const uint8_t> record);
  const std::vector<uint8_t>& Log() const { return log_.bytes; }

  bool KeyDown(int virtualKey) override;
  uint32_t KeyPresses(int virtualKey) override;
  platform::JoyReading ReadJoystick() override;
  platform::PadReading ReadPad() override;
  bool PollEvent(platform::Event& event) override;
  bool WaitEvent(platform::Event& event) override;
  uint32_t Now() override;
  void Sleep(uint32_t ms) override { clock_.Sleep(ms); }
  // The names and places of keys are the layout's, asked only to show and bind keys: not part of
  // a run.
  int PlaceOf(int virtualKey) override { return input_.PlaceOf(virtualKey); }
  std::string KeyName(int place) override { return input_.KeyName(place); }

 private:
  // Starts the entry of the question being answered now.
  void entry(Question question);
  void flushSteady();
  bool event(bool got, const platform::Event& event, Question question);
  // Counts a question about a key; true when its answer differs from the last one and the
  // entry is started, the key written.
  template <typename Answer>
  bool keyAnswerChanged(int virtualKey, Answer answer,
                        std::array<Answer, kAnsweredKeys>& lastAnswers, Question question);

  platform::Input& input_;
  platform::Clock& clock_;
  bool on_ = false;
  ByteWriter log_;
  Answers last_;
  uint32_t asked_ = 0;      // questions asked in this unit
  uint32_t nextEntry_ = 0;  // the question after the unit's last entry
  bool nowAsked_ = false;   // the clock was asked in this unit
  uint32_t firstNowStep_ = 0;
  // Frames of steady play not written yet, and their clock steps (0: 16 ms, 1: 17 ms).
  uint32_t steady_ = 0;
  std::array<uint8_t, 240> steadyBits_{};
};

class AnswerReplayer final : public platform::Input, public platform::Clock {
 public:
  // `sleeper` does the waits the game asks for (the real clock while watching a run).
  // `names`: the machine's input, asked only for the names and places of keys, which are not
  // part of a run (none: no key has a place or a name).
  AnswerReplayer(std::span<const uint8_t> log, platform::Clock& sleeper,
                 platform::Input* names = nullptr)
      : reader_(log), names_(names), sleeper_(sleeper) {}

  struct Record {
    enum Kind { Frame, Events, Check, End, Broken } kind;
    std::span<const uint8_t> data;  // Check, End: the caller's record
  };
  // The next record. A unit's answers are then given to the questions the game asks until
  // the next call. Broken: the log is cut short or malformed.
  Record Next();
  // Empty while the game asked exactly the questions of the recording; else the first that
  // differed.
  const std::string& Desync() const { return desync_; }
  // Waits are divided by this (a run watched faster); 0 skips them.
  void SetSleepDivisor(uint32_t divisor) { sleepDivisor_ = divisor; }

  bool KeyDown(int virtualKey) override;
  uint32_t KeyPresses(int virtualKey) override;
  platform::JoyReading ReadJoystick() override;
  platform::PadReading ReadPad() override;
  bool PollEvent(platform::Event& event) override;
  bool WaitEvent(platform::Event& event) override;
  uint32_t Now() override;
  void Sleep(uint32_t ms) override;
  int PlaceOf(int virtualKey) override { return names_ ? names_->PlaceOf(virtualKey) : 0; }
  std::string KeyName(int place) override { return names_ ? names_->KeyName(place) : ""; }

 private:
  struct Entry {
    uint32_t at = 0;
    Question question{};
    int key = 0;
    uint32_t value = 0;
    platform::JoyReading joystick{};
    platform::PadReading pad{};
    platform::Event event{platform::Event::KeyPress};
  };
  bool readEntry(Question question, uint32_t& at);
  // The entry for the question asked now, if the recording has one there.
  const Entry* answer(Question question, int key = -1);
  bool event(Question question, platform::Event& event);

  ByteReader reader_;
  platform::Input* names_;
  platform::Clock& sleeper_;
  uint32_t sleepDivisor_ = 1;
  Answers last_;
  std::vector<Entry> entries_;
  size_t nextEntry_ = 0;
  uint32_t asked_ = 0;
  uint32_t firstNowStep_ = 0;
  bool nowAsked_ = false;
  bool ended_ = false;
  std::vector<uint8_t> steadyBits_;
  size_t steadyAt_ = 0;
  std::string desync_;
};

// Walks a whole log without a game: "" when it is well formed, else what is wrong. `frames`:
// the frame units it holds.
std::string CheckLog(std::span<const uint8_t> log, uint32_t& frames);

}  // namespace tw::runs
