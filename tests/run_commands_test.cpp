// SPDX-License-Identifier: GPL-3.0-or-later
// What a recorded run keeps comes back as it was: the clock's steps of its frames, small and
// large, forward and back, with steps of events between them; every part of the joystick's
// reading; and the typed keys' memory of the state a game starts from.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "runs/CommandLog.h"
#include "runs/StateSnapshot.h"

namespace tw {
namespace {

using runs::CommandReader;

std::vector<shell::Commands> ReadBack(const std::vector<shell::Commands>& steps) {
  runs::CommandWriter writer;
  writer.Begin();
  for (const auto& step : steps) writer.AddStep(step);
  writer.AddEnd(std::vector<uint8_t>{});
  CommandReader reader(writer.Log());
  std::vector<shell::Commands> back;
  for (auto record = reader.Next(); record.kind == CommandReader::Record::Step;
       record = reader.Next()) {
    back.push_back(reader.Step());
  }
  return back;
}

// A steady frame is 16 or 17 ms after the last; every other step of the clock is written out,
// and the events between two frames never move the frames' clock.
TEST(RunCommands, FrameStepsOfEverySizeComeBack) {
  const int64_t kSteps[] = {0, 1, 16, 17, 18, 190, 191, 192, 193, 250, 100000, -40, 4294967295};
  std::vector<shell::Commands> steps;
  shell::Commands frame;
  for (const int64_t step : kSteps) {
    frame.now += static_cast<uint32_t>(step);
    steps.push_back(frame);
    shell::Commands events;
    events.frame = false;
    events.events = {{.kind = shell::InputEvent::Click, .at = frame.now + 3}};
    steps.push_back(events);
  }
  EXPECT_EQ(ReadBack(steps), steps);
}

// Each reading differs from the one before in one part only: each change is kept.
TEST(RunCommands, EveryChangeOfTheJoysticksReadingComesBack) {
  const platform::JoyReading kReadings[] = {
      {32768, 32768, false, false}, {32768, 32768, true, false},  {32768, 32768, true, true},
      {32768, 32768, false, true},  {32768, 32768, false, false}, {0, 32768, false, false},
      {0, 65535, false, false}};
  std::vector<shell::Commands> steps;
  shell::Commands frame;
  for (const auto& reading : kReadings) {
    frame.now += 16;
    frame.joystick = reading;
    steps.push_back(frame);
  }
  const auto back = ReadBack(steps);
  ASSERT_EQ(back.size(), steps.size());
  for (size_t k = 0; k < steps.size(); ++k) {
    const platform::JoyReading& got = back[k].joystick;
    EXPECT_EQ(got.x, kReadings[k].x) << k;
    EXPECT_EQ(got.y, kReadings[k].y) << k;
    EXPECT_EQ(got.button1, kReadings[k].button1) << k;
    EXPECT_EQ(got.button2, kReadings[k].button2) << k;
  }
}

// The typed keys' memory holds a row for every key the player has typed: however many, the
// state loads again.
// Whether a pad is plugged in and whether it is what the player uses, steady frames between.
TEST(RunCommands, ThePadsStateComesBack) {
  const std::pair<bool, bool> kPads[] = {{false, false}, {false, true}, {false, true},
                                         {true, true},   {true, true},  {false, false}};
  std::vector<shell::Commands> steps;
  shell::Commands frame;
  for (const auto& [inUse, connected] : kPads) {
    frame.now += 16;
    frame.padInUse = inUse;
    frame.padConnected = connected;
    steps.push_back(frame);
  }
  EXPECT_EQ(ReadBack(steps), steps);
}

TEST(RunCommands, AStateLoadsAgainWithEveryTypedKeysMemory) {
  for (const int keys : {0, 1, 2, 3, 40, 256}) {
    test::TestGame game(1, false);
    for (int k = 0; k < keys; ++k) {
      game.g().Keys.yields[k] = {static_cast<uint32_t>(k + 1), static_cast<uint32_t>(7 * k)};
    }
    const std::vector<uint8_t> state = runs::SaveState(game.f());
    test::TestGame other(2, false);
    ASSERT_TRUE(runs::LoadState(other.f(), state)) << keys << " keys";
    EXPECT_EQ(other.g().Keys.yields.size(), static_cast<size_t>(keys));
    EXPECT_EQ(runs::HashState(other.f()).whole, runs::HashState(game.f()).whole);
  }
}

}  // namespace
}  // namespace tw
