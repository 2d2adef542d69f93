// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/AnswerLog.h"

#include <limits>

namespace tw::runs {

namespace {

// Tags of the log's bytes. A frame ends with one byte, the clock's step at its first
// question of the clock: a frame of steady play costs that byte alone.
constexpr uint8_t kFrameStepLimit = 192;  // 0..191: the end of a frame, with that step
constexpr uint8_t kEventsTag = 192;       // the end of a unit of events, then its step
// Frames of steady play in a row: no answer changed but the clock's, by 16 or 17 ms (a
// 60 Hz frame in whole milliseconds). Their count, then one bit each (1: 17 ms).
constexpr uint8_t kSteadyTag = 193;
constexpr uint32_t kSteadyStep = 16;
constexpr uint32_t kLongestSteadyRun = 240;
constexpr uint8_t kEntryTag = 200;  // + Question: an answer that changed
constexpr uint8_t kCheckTag = 230;
constexpr uint8_t kEndTag = 231;
constexpr int kLastEventKind = platform::Event::PadUp;

// Where a key's answers are kept; -1 for a key no run answers for.
int KeyIndex(int key) {
  if (key >= 0 && key < kVirtualKeys) return key;
  if (key >= platform::vk::kPlaceCodes &&
      key < platform::vk::kPlaceCodes + platform::place::Count) {
    return kVirtualKeys + key - platform::vk::kPlaceCodes;
  }
  return -1;
}

void WriteEvent(ByteWriter& w, const platform::Event& e) {
  w.Byte(static_cast<uint8_t>(e.kind));
  w.Signed(e.key);
  w.Signed(e.x);
  w.Signed(e.y);
}

bool FitsInt(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

const char* QuestionName(Question q) {
  constexpr const char* kNames[] = {"KeyDown",   "KeyPresses", "ReadJoystick", "ReadPad",
                                    "PollEvent", "WaitEvent",  "Now"};
  return kNames[static_cast<int>(q)];
}

}  // namespace

// --- Recording ----------------------------------------------------------------------------

void AnswerRecorder::Begin() {
  on_ = true;
  log_.bytes.clear();
  last_ = Answers{};
  asked_ = nextEntry_ = firstNowStep_ = steady_ = 0;
  nowAsked_ = false;
}

void AnswerRecorder::flushSteady() {
  if (steady_ == 0) return;
  log_.Byte(kSteadyTag);
  log_.Varint(steady_);
  for (uint32_t k = 0; k < steady_; k += 8) {
    uint8_t bits = 0;
    for (uint32_t b = 0; b < 8 && k + b < steady_; ++b) bits |= steadyBits_[k + b] << b;
    log_.Byte(bits);
  }
  steady_ = 0;
}

void AnswerRecorder::entry(Question question) {
  flushSteady();
  const uint32_t at = asked_ - 1;
  log_.Byte(static_cast<uint8_t>(kEntryTag + static_cast<uint8_t>(question)));
  log_.Varint(at - nextEntry_);
  nextEntry_ = at + 1;
}

void AnswerRecorder::EndUnit(UnitKind kind) {
  if (!on_) return;
  const bool steady = kind == UnitKind::Frame && nextEntry_ == 0 &&
                      (firstNowStep_ == kSteadyStep || firstNowStep_ == kSteadyStep + 1);
  if (steady) {
    steadyBits_[steady_++] = static_cast<uint8_t>(firstNowStep_ - kSteadyStep);
    if (steady_ == kLongestSteadyRun) flushSteady();
  } else if (kind == UnitKind::Frame) {
    flushSteady();
    log_.Byte(static_cast<uint8_t>(firstNowStep_));
  } else {
    flushSteady();
    log_.Byte(kEventsTag);
    log_.Varint(firstNowStep_);
  }
  asked_ = nextEntry_ = firstNowStep_ = 0;
  nowAsked_ = false;
}

void AnswerRecorder::AddCheck(std::span<const uint8_t> record) {
  if (!on_) return;
  flushSteady();
  log_.Byte(kCheckTag);
  log_.Block(record);
}

void AnswerRecorder::AddEnd(std::span<const uint8_t> record) {
  if (!on_) return;
  flushSteady();
  log_.Byte(kEndTag);
  log_.Block(record);
  on_ = false;
}

template <typename Answer>
bool AnswerRecorder::keyAnswerChanged(int virtualKey, Answer answer,
                                      std::array<Answer, kAnsweredKeys>& lastAnswers,
                                      Question question) {
  ++asked_;
  const int index = KeyIndex(virtualKey);
  if (index < 0 || lastAnswers[index] == answer) return false;
  lastAnswers[index] = answer;
  entry(question);
  log_.Varint(static_cast<uint32_t>(virtualKey));
  return true;
}

bool AnswerRecorder::KeyDown(int virtualKey) {
  const bool down = input_.KeyDown(virtualKey);
  if (on_ && keyAnswerChanged(virtualKey, down, last_.keyDown, Question::KeyDown)) {
    log_.Byte(down);
  }
  return down;
}

uint32_t AnswerRecorder::KeyPresses(int virtualKey) {
  const uint32_t presses = input_.KeyPresses(virtualKey);
  if (on_ && keyAnswerChanged(virtualKey, presses, last_.keyPresses, Question::KeyPresses)) {
    log_.Varint(presses);
  }
  return presses;
}

platform::JoyReading AnswerRecorder::ReadJoystick() {
  const platform::JoyReading r = input_.ReadJoystick();
  if (!on_) return r;
  ++asked_;
  const platform::JoyReading& l = last_.joystick;
  if (r.x == l.x && r.y == l.y && r.button1 == l.button1 && r.button2 == l.button2) return r;
  last_.joystick = r;
  entry(Question::Joystick);
  log_.Varint(r.x);
  log_.Varint(r.y);
  log_.Byte(static_cast<uint8_t>(r.button1 | (r.button2 << 1)));
  return r;
}

platform::PadReading AnswerRecorder::ReadPad() {
  const platform::PadReading r = input_.ReadPad();
  if (!on_) return r;
  ++asked_;
  const platform::PadReading& l = last_.pad;
  if (r.connected == l.connected && r.held == l.held && r.axes == l.axes) return r;
  last_.pad = r;
  entry(Question::Pad);
  uint64_t bits = r.connected;
  for (int b = 0; b < platform::kPadButtons; ++b) bits |= uint64_t{r.held[b]} << (b + 1);
  log_.Varint(bits);
  for (int16_t axis : r.axes) log_.Signed(axis);
  return r;
}

bool AnswerRecorder::event(bool got, const platform::Event& e, Question question) {
  if (!on_) return got;
  ++asked_;
  if (!got) return got;
  entry(question);
  WriteEvent(log_, e);
  return got;
}

bool AnswerRecorder::PollEvent(platform::Event& e) {
  return event(input_.PollEvent(e), e, Question::PollEvent);
}

bool AnswerRecorder::WaitEvent(platform::Event& e) {
  return event(input_.WaitEvent(e), e, Question::WaitEvent);
}

uint32_t AnswerRecorder::Now() {
  const uint32_t now = clock_.Now();
  if (!on_) return now;
  ++asked_;
  if (now == last_.now) {
    nowAsked_ = true;
    return now;
  }
  const uint32_t step = now - last_.now;
  const bool first = !nowAsked_;
  nowAsked_ = true;
  last_.now = now;
  if (first && step < kFrameStepLimit) {
    firstNowStep_ = step;
    return now;
  }
  entry(Question::Now);
  log_.Signed(static_cast<int32_t>(step));
  return now;
}

// --- Replaying ----------------------------------------------------------------------------

bool AnswerReplayer::readEntry(Question question, uint32_t& at) {
  Entry e;
  e.question = question;
  const uint64_t skip = reader_.Varint();
  const uint64_t position = uint64_t{at} + skip;
  if (position >= std::numeric_limits<uint32_t>::max()) return false;
  e.at = static_cast<uint32_t>(position);
  at = e.at + 1;
  switch (question) {
    case Question::KeyDown: {
      const uint64_t key = reader_.Varint();
      const uint8_t down = reader_.Byte();
      if (key > static_cast<uint64_t>(platform::vk::kPlaceCodes + platform::place::Count) ||
          KeyIndex(static_cast<int>(key)) < 0 || down > 1) {
        return false;
      }
      e.key = static_cast<int>(key);
      e.value = down;
      break;
    }
    case Question::KeyPresses: {
      const uint64_t key = reader_.Varint();
      const uint64_t presses = reader_.Varint();
      if (key > static_cast<uint64_t>(platform::vk::kPlaceCodes + platform::place::Count) ||
          KeyIndex(static_cast<int>(key)) < 0 || presses > std::numeric_limits<uint32_t>::max()) {
        return false;
      }
      e.key = static_cast<int>(key);
      e.value = static_cast<uint32_t>(presses);
      break;
    }
    case Question::Joystick: {
      const uint64_t x = reader_.Varint(), y = reader_.Varint();
      const uint8_t buttons = reader_.Byte();
      if (x > 65535 || y > 65535 || buttons > 3) return false;
      e.joystick = {static_cast<uint16_t>(x), static_cast<uint16_t>(y), (buttons & 1) != 0,
                    (buttons & 2) != 0};
      break;
    }
    case Question::Pad: {
      const uint64_t bits = reader_.Varint();
      if (bits >> (platform::kPadButtons + 1)) return false;
      e.pad.connected = bits & 1;
      for (int b = 0; b < platform::kPadButtons; ++b) e.pad.held[b] = (bits >> (b + 1)) & 1;
      for (int16_t& axis : e.pad.axes) {
        const int64_t v = reader_.Signed();
        if (v < -32768 || v > 32767) return false;
        axis = static_cast<int16_t>(v);
      }
      break;
    }
    case Question::PollEvent:
    case Question::WaitEvent: {
      const uint8_t kind = reader_.Byte();
      const int64_t key = reader_.Signed(), x = reader_.Signed(), y = reader_.Signed();
      if (kind > kLastEventKind || !FitsInt(key) || !FitsInt(x) || !FitsInt(y)) return false;
      e.event = {static_cast<platform::Event::Kind>(kind), static_cast<int>(key),
                 static_cast<int>(x), static_cast<int>(y)};
      break;
    }
    case Question::Now: {
      const int64_t step = reader_.Signed();
      if (!FitsInt(step)) return false;
      e.value = static_cast<uint32_t>(static_cast<int32_t>(step));
      break;
    }
  }
  if (reader_.failed) return false;
  entries_.push_back(e);
  return true;
}

AnswerReplayer::Record AnswerReplayer::Next() {
  if (desync_.empty() && nextEntry_ < entries_.size()) {
    desync_ = "the game did not ask " + std::string(QuestionName(entries_[nextEntry_].question)) +
              " (question " + std::to_string(entries_[nextEntry_].at + 1) + " of the frame)";
  }
  if (desync_.empty() && firstNowStep_ != 0 && !nowAsked_) {
    desync_ = "the game did not ask the clock";
  }
  entries_.clear();
  nextEntry_ = 0;
  asked_ = firstNowStep_ = 0;
  nowAsked_ = false;
  if (steadyAt_ < steadyBits_.size()) {
    firstNowStep_ = kSteadyStep + steadyBits_[steadyAt_++];
    return {Record::Frame, {}};
  }
  if (ended_ || reader_.AtEnd() || reader_.failed) return {Record::Broken, {}};
  const uint8_t first = reader_.Peek();
  if (first == kSteadyTag) {
    reader_.Byte();
    const uint64_t count = reader_.Varint();
    if (count == 0 || count > kLongestSteadyRun) return {Record::Broken, {}};
    steadyBits_.clear();
    steadyAt_ = 0;
    for (uint64_t k = 0; k < count; k += 8) {
      const uint8_t bits = reader_.Byte();
      for (uint64_t b = 0; b < 8 && k + b < count; ++b) steadyBits_.push_back((bits >> b) & 1);
    }
    if (reader_.failed) return {Record::Broken, {}};
    firstNowStep_ = kSteadyStep + steadyBits_[steadyAt_++];
    return {Record::Frame, {}};
  }
  if (first == kCheckTag || first == kEndTag) {
    reader_.Byte();
    const auto data = reader_.Block();
    if (reader_.failed) return {Record::Broken, {}};
    if (first == kCheckTag) return {Record::Check, data};
    ended_ = true;
    return {reader_.AtEnd() ? Record::End : Record::Broken, data};
  }
  uint32_t at = 0;
  while (true) {
    const uint8_t tag = reader_.Byte();
    if (reader_.failed) return {Record::Broken, {}};
    if (tag < kFrameStepLimit) {
      firstNowStep_ = tag;
      return {Record::Frame, {}};
    }
    if (tag == kEventsTag) {
      const uint64_t step = reader_.Varint();
      if (reader_.failed || step > std::numeric_limits<uint32_t>::max()) {
        return {Record::Broken, {}};
      }
      firstNowStep_ = static_cast<uint32_t>(step);
      return {Record::Events, {}};
    }
    if (tag < kEntryTag || tag > kEntryTag + static_cast<uint8_t>(Question::Now)) {
      return {Record::Broken, {}};
    }
    if (!readEntry(static_cast<Question>(tag - kEntryTag), at)) return {Record::Broken, {}};
  }
}

const AnswerReplayer::Entry* AnswerReplayer::answer(Question question, int key) {
  const uint32_t at = asked_++;
  if (nextEntry_ >= entries_.size() || entries_[nextEntry_].at != at) return nullptr;
  const Entry& e = entries_[nextEntry_];
  if (e.question != question || (e.question <= Question::KeyPresses && e.key != key)) {
    if (desync_.empty()) {
      desync_ = "the game asked " + std::string(QuestionName(question)) + " where it asked " +
                QuestionName(e.question) + " (question " + std::to_string(at + 1) +
                " of the frame)";
    }
    return nullptr;
  }
  ++nextEntry_;
  return &e;
}

bool AnswerReplayer::KeyDown(int virtualKey) {
  if (const Entry* e = answer(Question::KeyDown, virtualKey)) {
    last_.keyDown[KeyIndex(e->key)] = e->value;
  }
  const int index = KeyIndex(virtualKey);
  return index >= 0 && last_.keyDown[index];
}

uint32_t AnswerReplayer::KeyPresses(int virtualKey) {
  if (const Entry* e = answer(Question::KeyPresses, virtualKey)) {
    last_.keyPresses[KeyIndex(e->key)] = e->value;
  }
  const int index = KeyIndex(virtualKey);
  return index >= 0 ? last_.keyPresses[index] : 0;
}

platform::JoyReading AnswerReplayer::ReadJoystick() {
  if (const Entry* e = answer(Question::Joystick)) last_.joystick = e->joystick;
  return last_.joystick;
}

platform::PadReading AnswerReplayer::ReadPad() {
  if (const Entry* e = answer(Question::Pad)) last_.pad = e->pad;
  return last_.pad;
}

bool AnswerReplayer::event(Question question, platform::Event& event) {
  const Entry* e = answer(question);
  if (!e) return false;
  event = e->event;
  return true;
}

bool AnswerReplayer::PollEvent(platform::Event& e) {
  return event(Question::PollEvent, e);
}

bool AnswerReplayer::WaitEvent(platform::Event& e) {
  return event(Question::WaitEvent, e);
}

uint32_t AnswerReplayer::Now() {
  if (!nowAsked_) {
    nowAsked_ = true;
    last_.now += firstNowStep_;
  }
  if (const Entry* e = answer(Question::Now)) last_.now += e->value;
  return last_.now;
}

void AnswerReplayer::Sleep(uint32_t ms) {
  if (sleepDivisor_ > 0) sleeper_.Sleep(ms / sleepDivisor_);
}

std::string CheckLog(std::span<const uint8_t> log, uint32_t& frames) {
  struct NoClock final : platform::Clock {
    uint32_t Now() override { return 0; }
    void Sleep(uint32_t) override {}
  } noClock;
  AnswerReplayer replayer(log, noClock);
  frames = 0;
  while (true) {
    const auto record = replayer.Next();
    switch (record.kind) {
      case AnswerReplayer::Record::Frame:
        ++frames;
        break;
      case AnswerReplayer::Record::Events:
      case AnswerReplayer::Record::Check:
        break;
      case AnswerReplayer::Record::End:
        return "";
      case AnswerReplayer::Record::Broken:
        return "broken";
    }
  }
}

}  // namespace tw::runs
