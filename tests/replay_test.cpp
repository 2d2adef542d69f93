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
#include "recorded_game.h"
#include "runs/CommandLog.h"
#include "runs/ReplayFile.h"
#include "runs/ReplayRun.h"

namespace tw {
namespace {

namespace vk = platform::vk;
using runs::ReplayRun;
using test::QuickGame;
using test::ReadQuickGame;
using test::TempFolder;
using test::TestGame;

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
      {"a newer format", changed(8, 3), "0.1.0",
       "Cet enregistrement vient d'une version plus récente du jeu"},
      {"the format before the generator's own form", changed(8, 1), "0.1.0",
       "Cet enregistrement a été fait par une version plus ancienne du jeu, que celle-ci ne lit "
       "plus"},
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

// A whole log read again gives each step's commands back as they were: events of every kind,
// readings that change and stay, the clock going on and back, steady frames.
TEST(Replay, TheCommandsComeBackStepByStep) {
  using shell::InputEvent;
  std::vector<shell::Commands> steps;
  shell::Commands events;
  events.frame = false;
  events.events = {{.kind = InputEvent::PointerMove, .x = 420, .y = 320},
                   {.kind = InputEvent::Click, .at = 5000},
                   {.kind = InputEvent::KeyPress, .key = 'W', .place = 26},
                   {.kind = InputEvent::KeyPress, .key = 13, .pressesAtAnswer = {3, 0}}};
  steps.push_back(events);
  shell::Commands frame;
  frame.now = 5016;
  frame.actions[static_cast<size_t>(shell::Action::Fire)] = {true, true, false};
  frame.keys['W'] = {true, 1};
  frame.joystick = {32000, 1000, true, false};
  frame.padInUse = true;
  steps.push_back(frame);
  for (int k = 0; k < 5; ++k) {
    frame.now += 16 + k % 2;
    steps.push_back(frame);  // steady
  }
  frame.now -= 40;  // a clock that goes back
  frame.keys['W'] = {};
  frame.actions = {};
  frame.events = {{.kind = InputEvent::Click, .at = frame.now - 3}};
  steps.push_back(frame);
  runs::CommandWriter writer;
  writer.Begin();
  for (const auto& step : steps) writer.AddStep(step);
  writer.AddEnd(std::vector<uint8_t>{7});

  runs::CommandReader reader(writer.Log());
  for (size_t k = 0; k < steps.size(); ++k) {
    ASSERT_EQ(reader.Next().kind, runs::CommandReader::Record::Step) << k;
    EXPECT_EQ(reader.Step(), steps[k]) << k;
  }
  const auto end = reader.Next();
  EXPECT_EQ(end.kind, runs::CommandReader::Record::End);
  EXPECT_EQ(std::vector<uint8_t>(end.data.begin(), end.data.end()), std::vector<uint8_t>{7});
  EXPECT_EQ(reader.Next().kind, runs::CommandReader::Record::Broken);
}

TEST(Replay, TheFolderKeepsTheTenBestScoresAndTheLastTwentyRuns) {
  // Thirty-five runs, a minute apart; the score of run k is 100 * k, except three old ones
  // with the best scores of all, and a name that is not a run's.
  std::vector<runs::KeptRun> kept;
  for (int k = 0; k < 35; ++k) {
    const int score = k == 2 || k == 4 || k == 6 ? 99000 + k : 100 * k;
    char name[64];
    std::snprintf(name, sizeof name, "2026-12-15-21%02d-level-3-%d.twr", k, score);
    kept.push_back({name, 1000 + k * 60000, score});
  }
  const auto removed = runs::RunsToRemove(kept, kept.back().name);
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
  EXPECT_EQ(said, "tidewolf: la partie n'a pas été enregistrée : Fichier introuvable : " +
                      folder.File("replays") + " (un élément du chemin n'est pas un dossier)\n");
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
