// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded runs: a game recorded on the headless back end plays again to the same end, a
// changed state is caught at the next check with the variable that differs, damaged files are
// refused with their message, and the runs folder keeps the best and the last.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestGame.h"
#include "app/Settings.h"
#include "runs/AnswerLog.h"
#include "runs/ReplayFile.h"
#include "runs/ReplayRun.h"

namespace tw {
namespace {

namespace vk = platform::vk;
using runs::ReplayRun;
using test::TempFolder;
using test::TestGame;

// A quick start played for a few seconds, firing, moving and using the weapons panel, then
// abandoned with F2; the run the game wrote.
std::vector<uint8_t> RecordQuickGame(const std::string& folder) {
  TestGame t;
  t.recording->RecordTo({folder + "/", "0.1.0"});
  t.ClickAt(420, 320);
  t.Ms(3600);
  for (int k = 0; k < 40; ++k) {
    t.Hold(k % 8 < 4 ? vk::Down : vk::Up);
    t.Hold('W');
    t.Frames(2);
    t.Release('W');
    t.Release(vk::Down);
    t.Release(vk::Up);
    t.Frames(3);
    if (k == 10) t.ClickAt(734, 16);  // invincibility
  }
  t.Hold(vk::F2);
  t.Frames(2);
  std::vector<std::filesystem::path> runs;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) runs.push_back(entry);
  EXPECT_EQ(runs.size(), 1u);
  if (runs.empty()) return {};
  std::ifstream in(runs[0], std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::vector<uint8_t>& QuickGame() {
  static const std::vector<uint8_t> bytes = [] {
    TempFolder runs;
    return RecordQuickGame(runs.path().string());
  }();
  return bytes;
}

runs::ReplayFile ReadQuickGame() {
  const auto read = runs::DecodeReplay(QuickGame(), "0.1.0");
  EXPECT_TRUE(read.ok) << read.error;
  return read.run;
}

TEST(Replay, AGameRecordedPlaysAgainToTheSameEnd) {
  const auto run = ReadQuickGame();
  EXPECT_EQ(run.startLevel, 3);
  EXPECT_EQ(run.difficulty, "Moyen");
  EXPECT_GT(run.frames, 300u);
  TestGame t(1, false);
  ReplayRun replay(run, t.h.platform(), *t.fonts, t.data.path().string() + "/");
  ASSERT_TRUE(replay.Start()) << replay.Problem();
  while (replay.PlayFrame() == ReplayRun::Status::Playing) {
  }
  EXPECT_EQ(replay.Current(), ReplayRun::Status::Matched) << replay.Problem();
  EXPECT_EQ(replay.Frame(), run.frames);
  EXPECT_EQ(replay.Shell().Form().G.GameScreen, game::gsMainMenu);
}

TEST(Replay, AChangedStateIsCaughtAtTheNextCheckWithItsVariable) {
  const auto run = ReadQuickGame();
  TestGame t(1, false);
  ReplayRun replay(run, t.h.platform(), *t.fonts, t.data.path().string() + "/");
  ASSERT_TRUE(replay.Start());
  for (int k = 0; k < 70; ++k) replay.PlayFrame();
  replay.Shell().Form().G.Money += 1;  // as a changed rule would
  while (replay.PlayFrame() == ReplayRun::Status::Playing) {
  }
  EXPECT_EQ(replay.Current(), ReplayRun::Status::Mismatch);
  EXPECT_EQ(replay.Problem(), "frame 120: Money differs");
}

TEST(Replay, DamagedFilesAreRefusedWithTheirMessage) {
  const std::vector<uint8_t>& good = QuickGame();
  auto changed = [&](size_t at, uint8_t value) {
    auto bytes = good;
    bytes[at] = value;
    return bytes;
  };
  auto cut = [&](size_t size) { return std::vector<uint8_t>(good.begin(), good.begin() + size); };
  const struct {
    const char* what;
    std::vector<uint8_t> bytes;
    std::string version;
    std::string message;
  } kCases[] = {
      {"empty", {}, "0.1.0", "Ce fichier n'est pas un enregistrement de partie"},
      {"another magic", changed(0, 'X'), "0.1.0",
       "Ce fichier n'est pas un enregistrement de partie"},
      {"a newer format", changed(8, 2), "0.1.0",
       "Cet enregistrement vient d'une version plus récente du jeu"},
      {"an older format", changed(8, 0), "0.1.0",
       "Cet enregistrement est d'un format ancien que cette version ne lit plus"},
      {"a newer game", good, "0.0.9", "Cet enregistrement vient d'une version plus récente du jeu"},
      {"cut in its header", cut(12), "0.1.0",
       "Cet enregistrement est incomplet : le fichier a été coupé"},
      {"cut in its answers", cut(good.size() - 100), "0.1.0",
       "Cet enregistrement est incomplet : le fichier a été coupé"},
      {"without its check sum", cut(good.size() - 2), "0.1.0",
       "Cet enregistrement est incomplet : le fichier a été coupé"},
      {"one byte changed", changed(good.size() / 2, good[good.size() / 2] ^ 0x20), "0.1.0",
       "Cet enregistrement est endommagé"},
  };
  for (const auto& c : kCases) {
    const auto read = runs::DecodeReplay(c.bytes, c.version);
    EXPECT_FALSE(read.ok) << c.what;
    EXPECT_EQ(read.error, c.message) << c.what;
  }
  EXPECT_TRUE(runs::DecodeReplay(good, "0.1.0").ok);
  EXPECT_TRUE(runs::DecodeReplay(good, "0.10.0").ok);
}

// A whole log read again answers each question where the recording did, and a game that asks
// something else is told so.
TEST(Replay, TheAnswersComeBackAtTheSameQuestions) {
  platform::Headless device;
  runs::AnswerRecorder recorder(device, device);
  recorder.Begin();
  device.HoldKey('W');
  platform::Event event;
  EXPECT_TRUE(recorder.PollEvent(event));
  EXPECT_TRUE(recorder.KeyDown('W'));
  EXPECT_EQ(recorder.KeyPresses('W'), 1u);
  recorder.Now();
  recorder.EndUnit(runs::UnitKind::Events);
  device.Sleep(250);
  device.ReleaseKey('W');
  const uint32_t later = recorder.Now();
  EXPECT_FALSE(recorder.KeyDown('W'));
  recorder.EndUnit(runs::UnitKind::Frame);
  recorder.AddEnd(std::vector<uint8_t>{7});

  runs::AnswerReplayer replayer(recorder.Log(), device);
  EXPECT_EQ(replayer.Next().kind, runs::AnswerReplayer::Record::Events);
  ASSERT_TRUE(replayer.PollEvent(event));
  EXPECT_EQ(event.kind, platform::Event::KeyPress);
  EXPECT_EQ(event.key, 'W');
  EXPECT_TRUE(replayer.KeyDown('W'));
  EXPECT_EQ(replayer.KeyPresses('W'), 1u);
  replayer.Now();
  EXPECT_EQ(replayer.Next().kind, runs::AnswerReplayer::Record::Frame);
  EXPECT_EQ(replayer.Now(), later);
  EXPECT_TRUE(replayer.Desync().empty());
  EXPECT_FALSE(replayer.KeyDown('X'));  // the recording asked for W here
  EXPECT_EQ(replayer.Desync(),
            "the game asked KeyDown where it asked KeyDown (question 2 of the frame)");
  const auto end = replayer.Next();
  EXPECT_EQ(end.kind, runs::AnswerReplayer::Record::End);
  EXPECT_EQ(std::vector<uint8_t>(end.data.begin(), end.data.end()), std::vector<uint8_t>{7});
}

TEST(Replay, TheFolderKeepsTheTenBestScoresAndTheLastTwentyRuns) {
  // Thirty-five runs, a minute apart; the score of run k is 100 * k, except three old ones
  // with the best scores of all, and a name that is not a run's.
  std::vector<std::string> names{"notes.txt"};
  for (int k = 0; k < 35; ++k) {
    const int score = k == 2 || k == 4 || k == 6 ? 99000 + k : 100 * k;
    char name[64];
    std::snprintf(name, sizeof name, "2026-12-15-21%02d-level-3-%d.twr", k, score);
    names.push_back(name);
  }
  const auto removed = runs::RunsToRemove(names);
  // Kept: the last twenty (15..34) and the ten best scores (2, 4, 6 and 28..34): every other
  // run goes.
  std::vector<std::string> expected;
  for (int k : {0, 1, 3, 5, 7, 8, 9, 10, 11, 12, 13, 14}) {
    char name[64];
    std::snprintf(name, sizeof name, "2026-12-15-21%02d-level-3-%d.twr", k, 100 * k);
    expected.push_back(name);
  }
  EXPECT_EQ(removed, expected);
}

TEST(Replay, AFailedWriteSaysSoAndTheGameGoesOn) {
  TempFolder folder;
  std::ofstream(folder.File("replays")) << "a file where the folder should be";
  TestGame t;
  t.recording->RecordTo({folder.File("replays") + "/", "0.1.0"});
  testing::internal::CaptureStderr();
  t.ClickAt(420, 320);
  t.Ms(3600);
  t.Hold(vk::F2);
  t.Frames(2);
  t.Release(vk::F2);
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(said.rfind("tidewolf: the run was not recorded: ", 0), 0u) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1);
  t.ClickAt(420, 320);
  t.Frames(2);
  EXPECT_EQ(t.g().GameScreen, game::gsBriefing);
}

TEST(Replay, RecordOffInTheSettings) {
  EXPECT_EQ(app::ParseSettings("record=off\n").record, false);
  EXPECT_EQ(app::ParseSettings("record=on\n").record, true);
  EXPECT_EQ(app::ParseSettings("record=maybe\n").record, std::nullopt);
  // A run that changed other keys keeps the player's record=off line where it was.
  const app::Choices off = app::ParseSettings("record=off\nscale=sharp\n");
  app::Choices run = off;
  run.scaling = app::Scaling::Smooth;
  EXPECT_EQ(app::UpdateSettings("record=off\nscale=sharp\n", off, run),
            "record=off\nscale=smooth\n");
  app::Choices recordOff;
  recordOff.record = false;
  EXPECT_NE(app::UpdateSettings("", {}, recordOff).find("record=off\n"), std::string::npos);
}

}  // namespace
}  // namespace tw
