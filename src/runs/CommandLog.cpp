// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/CommandLog.h"

#include <limits>

namespace tw::runs {

namespace {

constexpr uint8_t kLastEventKind = shell::InputEvent::Click;
constexpr uint8_t kKnownFlags = kStepFrame | kStepEvents | kStepActions | kStepKeys |
                                kStepJoystick | kStepPadInUse | kStepPadConnected;

bool FitsInt(int64_t v) {
  return v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max();
}

// The clock as it wraps: a step from one reading to the next, and back.
int64_t ClockStep(uint32_t from, uint32_t to) {
  return static_cast<int32_t>(to - from);
}

// Three bits an action, in the order of shell::Action: held, pressed, released.
uint64_t ActionBits(const shell::Commands& c) {
  uint64_t bits = 0;
  for (size_t a = 0; a < c.actions.size(); ++a) {
    const auto& s = c.actions[a];
    bits |= (uint64_t{s.held} | uint64_t{s.pressed} << 1 | uint64_t{s.released} << 2) << (3 * a);
  }
  return bits;
}

bool SameReadings(const shell::Commands& a, const shell::Commands& b) {
  return a.actions == b.actions && a.keys == b.keys && a.joystick.x == b.joystick.x &&
         a.joystick.y == b.joystick.y && a.joystick.button1 == b.joystick.button1 &&
         a.joystick.button2 == b.joystick.button2 && a.padInUse == b.padInUse &&
         a.padConnected == b.padConnected;
}

void WriteEvent(ByteWriter& w, const shell::InputEvent& e, uint32_t clock) {
  const bool answers = e.pressesAtAnswer != decltype(e.pressesAtAnswer){};
  w.Byte(static_cast<uint8_t>(e.kind | (answers ? kEventAnswers : 0)));
  switch (e.kind) {
    case shell::InputEvent::KeyPress:
      w.Signed(e.key);
      w.Signed(e.place);
      break;
    case shell::InputEvent::PointerMove:
      w.Signed(e.x);
      w.Signed(e.y);
      break;
    case shell::InputEvent::Click:
      w.Signed(ClockStep(clock, e.at));
      break;
  }
  if (answers) {
    for (uint32_t presses : e.pressesAtAnswer) w.Varint(presses);
  }
}

bool ReadEvent(ByteReader& r, shell::InputEvent& e, uint32_t clock) {
  const uint8_t kind = r.Byte();
  if ((kind & ~kEventAnswers) > kLastEventKind) return false;
  e.kind = static_cast<shell::InputEvent::Kind>(kind & ~kEventAnswers);
  auto signedInt = [&](int& v) {
    const int64_t read = r.Signed();
    v = static_cast<int>(read);
    return FitsInt(read);
  };
  switch (e.kind) {
    case shell::InputEvent::KeyPress:
      if (!signedInt(e.key) || !signedInt(e.place)) return false;
      break;
    case shell::InputEvent::PointerMove:
      if (!signedInt(e.x) || !signedInt(e.y)) return false;
      break;
    case shell::InputEvent::Click: {
      const int64_t step = r.Signed();
      if (!FitsInt(step)) return false;
      e.at = clock + static_cast<uint32_t>(static_cast<int32_t>(step));
      break;
    }
  }
  if (kind & kEventAnswers) {
    for (uint32_t& presses : e.pressesAtAnswer) {
      const uint64_t read = r.Varint();
      if (read > std::numeric_limits<uint32_t>::max()) return false;
      presses = static_cast<uint32_t>(read);
    }
  }
  return !r.failed;
}

}  // namespace

// --- Writing ------------------------------------------------------------------------------

void CommandWriter::Begin() {
  log_.bytes.clear();
  lastFrame_ = shell::Commands{};
  steady_ = 0;
}

void CommandWriter::flushSteady() {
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

void CommandWriter::AddStep(const shell::Commands& step) {
  const int64_t clockStep = ClockStep(lastFrame_.now, step.now);
  if (step.frame && step.events.empty() && SameReadings(step, lastFrame_) &&
      (clockStep == kSteadyStep || clockStep == kSteadyStep + 1)) {
    steadyBits_[steady_++] = static_cast<uint8_t>(clockStep - kSteadyStep);
    if (steady_ == kLongestSteadyRun) flushSteady();
    lastFrame_.now = step.now;
    return;
  }
  flushSteady();
  uint8_t flags = 0;
  if (step.frame) flags |= kStepFrame;
  if (!step.events.empty()) flags |= kStepEvents;
  if (step.frame) {
    if (step.actions != lastFrame_.actions) flags |= kStepActions;
    if (step.keys != lastFrame_.keys) flags |= kStepKeys;
    const auto& j = step.joystick;
    const auto& l = lastFrame_.joystick;
    if (j.x != l.x || j.y != l.y || j.button1 != l.button1 || j.button2 != l.button2) {
      flags |= kStepJoystick;
    }
    if (step.padInUse) flags |= kStepPadInUse;
    if (step.padConnected) flags |= kStepPadConnected;
  }
  log_.Byte(kStepTag);
  log_.Byte(flags);
  if (flags & kStepEvents) {
    log_.Varint(step.events.size());
    for (const auto& e : step.events) WriteEvent(log_, e, lastFrame_.now);
  }
  if (!step.frame) return;
  log_.Signed(clockStep);
  if (flags & kStepActions) log_.Varint(ActionBits(step));
  if (flags & kStepKeys) {
    std::vector<size_t> changed;
    for (size_t k = 0; k < step.keys.size(); ++k) {
      if (step.keys[k] != lastFrame_.keys[k]) changed.push_back(k);
    }
    log_.Varint(changed.size());
    size_t next = 0;
    for (size_t k : changed) {
      log_.Varint(k - next);
      next = k + 1;
      log_.Byte(step.keys[k].held);
      log_.Varint(step.keys[k].presses);
    }
  }
  if (flags & kStepJoystick) {
    log_.Varint(step.joystick.x);
    log_.Varint(step.joystick.y);
    log_.Byte(static_cast<uint8_t>(step.joystick.button1 | (step.joystick.button2 << 1)));
  }
  lastFrame_ = step;
  lastFrame_.events.clear();
}

void CommandWriter::AddCheck(std::span<const uint8_t> record) {
  flushSteady();
  log_.Byte(kCheckTag);
  log_.Block(record);
}

void CommandWriter::AddEnd(std::span<const uint8_t> record) {
  flushSteady();
  log_.Byte(kEndTag);
  log_.Block(record);
}

// --- Reading ------------------------------------------------------------------------------

bool CommandReader::readStep() {
  const uint8_t flags = reader_.Byte();
  const bool frame = flags & kStepFrame;
  if (reader_.failed || (flags & ~kKnownFlags) || (!frame && (flags & ~kStepEvents) != 0) ||
      (!frame && !(flags & kStepEvents))) {
    return false;
  }
  step_ = lastFrame_;
  if (!frame) {
    step_ = shell::Commands{};
    step_.frame = false;
  }
  step_.events.clear();
  if (flags & kStepEvents) {
    const uint64_t count = reader_.Varint();
    if (count == 0 || count > kMostEvents) return false;
    step_.events.resize(count);
    for (auto& e : step_.events) {
      if (!ReadEvent(reader_, e, lastFrame_.now)) return false;
    }
  }
  if (!frame) return !reader_.failed;
  const int64_t clockStep = reader_.Signed();
  if (!FitsInt(clockStep)) return false;
  step_.now = lastFrame_.now + static_cast<uint32_t>(static_cast<int32_t>(clockStep));
  if (flags & kStepActions) {
    const uint64_t bits = reader_.Varint();
    if (bits >> (3 * step_.actions.size())) return false;
    for (size_t a = 0; a < step_.actions.size(); ++a) {
      step_.actions[a] = {(bits >> (3 * a) & 1) != 0, (bits >> (3 * a + 1) & 1) != 0,
                          (bits >> (3 * a + 2) & 1) != 0};
    }
  }
  if (flags & kStepKeys) {
    const uint64_t count = reader_.Varint();
    if (count == 0 || count > step_.keys.size()) return false;
    uint64_t next = 0;
    for (uint64_t k = 0; k < count; ++k) {
      const uint64_t at = next + reader_.Varint();
      const uint8_t held = reader_.Byte();
      const uint64_t presses = reader_.Varint();
      if (reader_.failed || at >= step_.keys.size() || held > 1 ||
          presses > std::numeric_limits<uint32_t>::max()) {
        return false;
      }
      step_.keys[at] = {held != 0, static_cast<uint32_t>(presses)};
      next = at + 1;
    }
  }
  if (flags & kStepJoystick) {
    const uint64_t x = reader_.Varint(), y = reader_.Varint();
    const uint8_t buttons = reader_.Byte();
    if (x > 65535 || y > 65535 || buttons > 3) return false;
    step_.joystick = {static_cast<uint16_t>(x), static_cast<uint16_t>(y), (buttons & 1) != 0,
                      (buttons & 2) != 0};
  }
  step_.padInUse = flags & kStepPadInUse;
  step_.padConnected = flags & kStepPadConnected;
  if (reader_.failed) return false;
  lastFrame_ = step_;
  lastFrame_.events.clear();
  return true;
}

CommandReader::Record CommandReader::Next() {
  if (steadyAt_ < steadyBits_.size()) {
    step_ = lastFrame_;
    step_.now = lastFrame_.now + kSteadyStep + steadyBits_[steadyAt_++];
    lastFrame_.now = step_.now;
    return {Record::Step, {}};
  }
  if (ended_ || reader_.AtEnd() || reader_.failed) return {Record::Broken, {}};
  const uint8_t tag = reader_.Byte();
  switch (tag) {
    case kSteadyTag: {
      const uint64_t count = reader_.Varint();
      if (count == 0 || count > kLongestSteadyRun) return {Record::Broken, {}};
      steadyBits_.clear();
      steadyAt_ = 0;
      for (uint64_t k = 0; k < count; k += 8) {
        const uint8_t bits = reader_.Byte();
        for (uint64_t b = 0; b < 8 && k + b < count; ++b) steadyBits_.push_back((bits >> b) & 1);
      }
      if (reader_.failed) return {Record::Broken, {}};
      return Next();
    }
    case kStepTag:
      return readStep() ? Record{Record::Step, {}} : Record{Record::Broken, {}};
    case kCheckTag:
    case kEndTag: {
      const auto data = reader_.Block();
      if (reader_.failed) return {Record::Broken, {}};
      if (tag == kCheckTag) return {Record::Check, data};
      ended_ = true;
      return {reader_.AtEnd() ? Record::End : Record::Broken, data};
    }
    default:
      return {Record::Broken, {}};
  }
}

std::string CheckLog(std::span<const uint8_t> log, uint32_t& frames) {
  CommandReader reader(log);
  frames = 0;
  // A state check follows every kCheckFrames-th frame at once, and comes nowhere else: a run
  // without its checks would prove nothing.
  bool checkDue = false;
  while (true) {
    const auto record = reader.Next();
    const bool check = record.kind == CommandReader::Record::Check;
    if (record.kind == CommandReader::Record::Broken) return "broken";
    if (check != checkDue) return check ? "a state check out of place" : "a state check missing";
    if ((check || record.kind == CommandReader::Record::End) && record.data.size() < 4) {
      return "a state check too short";
    }
    checkDue = false;
    if (record.kind == CommandReader::Record::End) return "";
    if (record.kind == CommandReader::Record::Step && reader.Step().frame) {
      checkDue = ++frames % kCheckFrames == 0;
    }
  }
}

}  // namespace tw::runs
