// SPDX-License-Identifier: GPL-3.0-or-later
// A best score's row names its game's run by the run's file: the row keeps it through inserts,
// resets and two copies of the game writing, the keeping rule keeps what the rows name, and a
// click on the row plays that run inside the game's loop until Escape.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TestGame.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "runs/ReplayFile.h"
#include "runs/RunViewer.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using persist::BestScoreRow;
using persist::Score;

// One copy of the game on a shared folder, recording its games there as the game does.
struct Copy {
  explicit Copy(const std::string& folder) : shell(h.platform(), fonts, folder, 1) {
    shell.ObserveSteps(recording);
    recording.RecordTo({folder + "replays/", "0.1.0"});
    shell.WatchRunsWith([this, folder](const std::string& path, const std::string& about) {
      return runs::WatchInGame(h.platform(), fonts, folder, path, about, "0.1.0");
    });
    shell.Start();
  }
  void Ms(int ms) {
    const uint64_t until = h.Micros() + static_cast<uint64_t>(ms) * 1000;
    while (h.Micros() < until && !shell.Ended()) shell.Step();
  }
  void ClickAt(int x, int y) {
    h.MoveMouse(x, y);
    shell.PumpEvents();
    h.ClickMouse();
    shell.PumpEvents();
    Ms(50);
  }
  void Press(int key) {
    h.HoldKey(key);
    shell.PumpEvents();
    Ms(50);
    h.ReleaseKey(key);
    Ms(50);
  }
  // A quick game left alone until the submarine is sunk.
  void PlayToGameOver() {
    ClickAt(420, 300);
    for (int k = 0; k < 400 && G().GameScreen != game::gsGameOver; ++k) Ms(1000);
    ASSERT_EQ(G().GameScreen, game::gsGameOver);
  }
  void EnterName(char letter) {
    Press(vk::Letter(letter));
    Press(vk::Return);
    ASSERT_EQ(G().GameScreen, game::gsBestScores);
  }
  game::GameState& G() { return shell.Form().G; }

  platform::Headless h;
  platform::Fonts fonts;
  runs::GameRecording recording;
  app::AppShell shell;
};

Score ScoresIn(const std::string& folder) {
  Score scores(folder + "MeilleurScore.txt");
  scores.LoadBestScores();
  return scores;
}

TEST(BestScoreRuns, EachRowNamesItsOwnRunThroughTwoCopiesAndAReset) {
  test::TempFolder data;
  test::MakeDataFolder(data.path());
  const std::string folder = data.path().string() + "/";
  Copy a(folder), b(folder);
  // The same seed, the same game, the same minute: twin runs of one name, told apart only by
  // the file each row names.
  a.PlayToGameOver();
  b.PlayToGameOver();
  const std::string runA = a.shell.Form().FinishedRun, runB = b.shell.Form().FinishedRun;
  ASSERT_FALSE(runA.empty());
  ASSERT_NE(runA, runB);
  a.EnterName('A');
  b.EnterName('B');
  Score scores = ScoresIn(folder);
  ASSERT_EQ(scores.BestScores[0].BestName, "b");
  ASSERT_EQ(scores.BestScores[1].BestName, "a");
  EXPECT_EQ(scores.BestScores[0].RunFile, runB);
  EXPECT_EQ(scores.BestScores[1].RunFile, runA);
  for (const auto& row : {scores.BestScores[0], scores.BestScores[1]}) {
    const auto read = runs::ReadReplayFile(persist::RunPath(scores.Path(), row), "0.1.0");
    ASSERT_TRUE(read.ok) << read.error;
    EXPECT_EQ(read.run.endScore, row.BestScore);
  }

  // After a reset no row names a run; the next game's row names the next run.
  a.shell.Form().G.Scores.ResetBestScores();
  EXPECT_EQ(ScoresIn(folder).BestScores[0].RunFile, "");
  a.ClickAt(680, 400);  // Back, to the main menu
  a.PlayToGameOver();
  a.EnterName('C');
  scores = ScoresIn(folder);
  EXPECT_EQ(scores.BestScores[0].RunFile, a.shell.Form().FinishedRun);
  EXPECT_NE(scores.BestScores[0].RunFile, runA);
  EXPECT_EQ(scores.BestScores[1].RunFile, "");

  // Its row plays it in the game's own loop; Escape comes back to the best scores, the game
  // going on. A row without a run does nothing.
  a.ClickAt(300, 104);
  EXPECT_EQ(a.shell.View(), nullptr);
  a.ClickAt(300, 84);
  ASSERT_NE(a.shell.View(), nullptr);
  a.Ms(2000);
  EXPECT_GT(a.shell.View()->State().frame, 100u);
  EXPECT_EQ(a.G().GameScreen, game::gsBestScores);
  a.Press(vk::Escape);
  EXPECT_EQ(a.shell.View(), nullptr);
  EXPECT_FALSE(a.shell.Ended());
  EXPECT_EQ(a.G().GameScreen, game::gsBestScores);
}

TEST(BestScoreRuns, TheFileKeepsTheRunsAfterItsThirtyLines) {
  test::TempFolder folder;
  Score scores(folder.File("MeilleurScore.txt"));
  scores.ResetBestScores();
  scores.InsertBestScore(50, "low", "1", "2026-12-01-1000-level-1-50.twr");
  scores.InsertBestScore(90, "high", "4", "2026-12-01-1100-level-4-90.twr");
  scores.InsertBestScore(70, "unrecorded", "2");
  const auto lines = persist::ReadLines(scores.Path());
  ASSERT_EQ(lines.size(), 40u);
  // The rows as they always were, then the runs in the rows' order.
  EXPECT_EQ(lines[0], "high");
  EXPECT_EQ(lines[30], "2026-12-01-1100-level-4-90.twr");
  EXPECT_EQ(lines[31], "");
  EXPECT_EQ(lines[32], "2026-12-01-1000-level-1-50.twr");
  EXPECT_EQ(ScoresIn(folder.path().string() + "/").BestScores[2].RunFile,
            "2026-12-01-1000-level-1-50.twr");
  // A file of 30 lines, as older games write it, names no run; a reset writes one.
  scores.ResetBestScores();
  EXPECT_EQ(persist::ReadLines(scores.Path()).size(), 30u);
  EXPECT_EQ(ScoresIn(folder.path().string() + "/").BestScores[0].RunFile, "");
}

TEST(BestScoreRuns, ARowNamesARunOnlyByAPlainNameInTheRunsFolder) {
  const std::pair<const char*, bool> kCases[] = {
      {"2026-12-01-1000-level-1-50.twr", true},
      {"2026-12-01-1000-level-1-50-2.twr", true},
      {"", false},
      {".twr", false},
      {"../MeilleurScore.twr", false},
      {"sub/run.twr", false},
      {"/tmp/run.twr", false},
      {"run.twr.txt", false},
      {"run one.twr", false},
  };
  for (const auto& [name, plain] : kCases) {
    BestScoreRow row;
    row.RunFile = name;
    const std::string path = persist::RunPath("/home/p/tidewolf/MeilleurScore.txt", row);
    EXPECT_EQ(path, plain ? std::string("/home/p/tidewolf/replays/") + name : "") << name;
  }
}

TEST(BestScoreRuns, TheKeepingRuleKeepsTheRunsTheRowsName) {
  // Thirty-one runs, the oldest and lowest named by a row: kept beyond the ten best and the
  // twenty latest, which alone would remove it.
  std::vector<runs::KeptRun> kept;
  for (int k = 0; k < 31; ++k) {
    kept.push_back(
        {"2026-12-01-1000-level-1-" + std::to_string(100 + k) + ".twr", 1000 + k, 100 + k});
  }
  const std::string oldest = kept[0].name;
  const auto unnamed = runs::RunsToRemove(kept, kept[30].name);
  EXPECT_NE(std::find(unnamed.begin(), unnamed.end(), oldest), unnamed.end());
  const auto named = runs::RunsToRemove(kept, kept[30].name, {oldest});
  EXPECT_EQ(std::find(named.begin(), named.end(), oldest), named.end());
  EXPECT_EQ(named.size(), unnamed.size() - 1);
}

}  // namespace
}  // namespace tw
