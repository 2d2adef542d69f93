// SPDX-License-Identifier: GPL-3.0-or-later
// What a recorded run keeps comes back as it was: the time steps of its frames across the
// one-byte form's limit, every part of the joystick's reading, and the typed keys' memory of
// the state a game starts from.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "runs/AnswerLog.h"
#include "runs/StateSnapshot.h"

namespace tw {
namespace {

using runs::AnswerReplayer;

// A frame's first time step is kept in its end byte while it fits; a longer one is an answer
// of its own, and the end of a unit of events is never taken for a frame's.
TEST(RunAnswers, FrameStepsOnEitherSideOfTheOneByteLimitComeBack) {
  const uint32_t kSteps[] = {0, 1, 17, 190, 191, 192, 193, 250, 100000};
  platform::Headless device;
  runs::AnswerRecorder recorder(device, device);
  recorder.Begin();
  std::vector<uint32_t> times;
  for (const uint32_t step : kSteps) {
    device.Sleep(step);
    times.push_back(recorder.Now());
    recorder.EndUnit(runs::UnitKind::Frame);
    // The events between two frames, whose end byte is the one past the frames' steps.
    recorder.Now();
    recorder.EndUnit(runs::UnitKind::Events);
  }
  recorder.AddEnd(std::vector<uint8_t>{});

  platform::Headless later;
  AnswerReplayer replayer(recorder.Log(), later);
  for (size_t i = 0; i < times.size(); ++i) {
    ASSERT_EQ(replayer.Next().kind, AnswerReplayer::Record::Frame) << "step " << kSteps[i];
    EXPECT_EQ(replayer.Now(), times[i]) << "step " << kSteps[i];
    ASSERT_EQ(replayer.Next().kind, AnswerReplayer::Record::Events) << "after step " << kSteps[i];
    EXPECT_EQ(replayer.Now(), times[i]);
  }
  EXPECT_EQ(replayer.Next().kind, AnswerReplayer::Record::End);
  EXPECT_TRUE(replayer.Desync().empty()) << replayer.Desync();
}

// Each reading differs from the one before in one part only: each change is kept.
TEST(RunAnswers, EveryChangeOfTheJoysticksReadingComesBack) {
  const platform::JoyReading kReadings[] = {
      {32768, 32768, false, false}, {32768, 32768, true, false},  {32768, 32768, true, true},
      {32768, 32768, false, true},  {32768, 32768, false, false}, {0, 32768, false, false},
      {0, 65535, false, false}};
  platform::Headless device;
  runs::AnswerRecorder recorder(device, device);
  recorder.Begin();
  for (const auto& reading : kReadings) {
    device.SetJoystick(reading);
    recorder.ReadJoystick();
    recorder.EndUnit(runs::UnitKind::Frame);
  }
  recorder.AddEnd(std::vector<uint8_t>{});

  platform::Headless later;
  AnswerReplayer replayer(recorder.Log(), later);
  for (const auto& want : kReadings) {
    ASSERT_EQ(replayer.Next().kind, AnswerReplayer::Record::Frame);
    const platform::JoyReading got = replayer.ReadJoystick();
    EXPECT_EQ(got.x, want.x);
    EXPECT_EQ(got.y, want.y);
    EXPECT_EQ(got.button1, want.button1);
    EXPECT_EQ(got.button2, want.button2);
  }
}

// The typed keys' memory holds a row for every key the player has typed: however many, the
// state loads again.
TEST(RunAnswers, AStateLoadsAgainWithEveryTypedKeysMemory) {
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
