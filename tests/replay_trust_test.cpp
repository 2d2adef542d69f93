// SPDX-License-Identifier: GPL-3.0-or-later
// What a recorded run may be trusted with: no run is lost (the keeping rule, twins, copies
// saving at once, the folder's leftovers), a run proves what it claims (its checks, its
// header, its limit), and every refusal names the file and the reason.

#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <atomic>
#include <barrier>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <thread>

#include "TestGame.h"
#include "recorded_game.h"
#include "runs/CommandLog.h"
#include "runs/GameRecording.h"
#include "runs/ReplayFile.h"
#include "runs/ReplayRun.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using runs::ReplayRun;
using test::ReadQuickGame;
using test::RunsIn;
using test::TempFolder;
using test::TestGame;

constexpr int64_t kJan2027 = 1798761600000;  // ms since 1970

runs::ReplayFile RunAt(int64_t startMs, const std::string& date, int score) {
  runs::ReplayFile run = ReadQuickGame();
  run.startMs = startMs;
  run.date = date;
  run.endScore = score;
  return run;
}

// Plays a run to its end; its status.
ReplayRun::Status Verify(const runs::ReplayFile& run, std::string* problem = nullptr) {
  TestGame t(1, false);
  ReplayRun replay(run, t.h.platform(), *t.fonts, t.data.path().string() + "/");
  if (!replay.Start()) {
    if (problem) *problem = replay.Problem();
    return ReplayRun::Status::Damaged;
  }
  while (replay.PlayFrame() == ReplayRun::Status::Playing) {
  }
  if (problem) *problem = replay.Problem();
  return replay.Current();
}

TEST(ReplayKeeping, RunsAreKeptByTheirRecordedStartNeverTheOneJustWritten) {
  // A clock set ahead once: twenty runs dated 2030, whose names sort after any run of today.
  TempFolder folder;
  const std::string dir = folder.path().string() + "/";
  for (int k = 0; k < 20; ++k) {
    runs::SaveReplay(dir, RunAt(kJan2027 * 2 + k, "2030-06-01 12:" + std::to_string(10 + k), 1));
  }
  const std::string written = runs::SaveReplay(dir, RunAt(kJan2027, "2027-01-04 00:30", 1));
  EXPECT_TRUE(fs::exists(written));
  EXPECT_EQ(RunsIn(dir).size(), 21u);  // the ten best are among the twenty latest: one goes
  // Twenty-two runs of the same minute: the latest twenty by their start, whatever the names.
  TempFolder same;
  const std::string sameDir = same.path().string() + "/";
  std::string last;
  for (int k = 0; k < 22; ++k) {
    last = runs::SaveReplay(sameDir, RunAt(kJan2027 + k, "2027-01-04 00:30", 1));
  }
  const auto kept = RunsIn(sameDir);
  EXPECT_EQ(kept.size(), 20u);
  EXPECT_TRUE(fs::exists(last));
  // The plain name and "-2" were the first two: they went.
  EXPECT_EQ(std::count(kept.begin(), kept.end(), "2027-01-04-0030-level-3-1.twr"), 0);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), "2027-01-04-0030-level-3-1-2.twr"), 0);
  EXPECT_EQ(std::count(kept.begin(), kept.end(), "2027-01-04-0030-level-3-1-22.twr"), 1);
}

TEST(ReplayKeeping, TwinsAreOrderedByTheirNumbers) {
  // All of one start (an older game's runs, unreadable headers): the twins' numbers decide.
  std::vector<runs::KeptRun> kept;
  kept.push_back({"2027-01-04-0030-level-3-1.twr", 0, 1});
  for (int twin = 2; twin <= 22; ++twin) {
    kept.push_back({"2027-01-04-0030-level-3-1-" + std::to_string(twin) + ".twr", 0, 1});
  }
  EXPECT_EQ(runs::RunsToRemove(kept, "none"),
            (std::vector<std::string>{"2027-01-04-0030-level-3-1-2.twr",
                                      "2027-01-04-0030-level-3-1.twr"}));
}

TEST(ReplayKeeping, EightCopiesSavingAtOnceKeepAllEightRuns) {
  // Eight games ended in the same minute at the same level and score: one name, eight runs.
  const runs::ReplayFile run = RunAt(kJan2027, "2027-01-04 00:30", 1);
  for (int trial = 0; trial < 5; ++trial) {
    TempFolder folder;
    const std::string dir = folder.path().string() + "/";
    std::barrier start(8);
    std::atomic<int> failed = 0;
    std::vector<std::thread> copies;
    for (int k = 0; k < 8; ++k) {
      copies.emplace_back([&] {
        start.arrive_and_wait();
        try {
          runs::SaveReplay(dir, run);
        } catch (const std::exception&) {
          ++failed;
        }
      });
    }
    for (auto& copy : copies) copy.join();
    EXPECT_EQ(failed, 0) << "trial " << trial;
    EXPECT_EQ(RunsIn(dir).size(), 8u) << "trial " << trial;
  }
}

TEST(ReplayKeeping, LeftoversOfKilledGamesAreRemovedWhenNextSeen) {
  TempFolder folder;
  const std::string dir = folder.path().string() + "/";
  std::ofstream(dir + "2027-01-04-0030-level-3-1.twr.tmp-a1B2c3") << "cut";
  std::ofstream(dir + "notes.twr.tmp-mine") << "not one of ours";
  runs::SaveReplay(dir, RunAt(kJan2027, "2027-01-04 00:31", 1));
  EXPECT_FALSE(fs::exists(dir + "2027-01-04-0030-level-3-1.twr.tmp-a1B2c3"));
  EXPECT_TRUE(fs::exists(dir + "notes.twr.tmp-mine"));

  // A watcher killed leaves its scratch folder: the next one removes it, never a live one's.
  TempFolder temporary;
  const std::string tmp = temporary.path().string();
  const char* usual = std::getenv("TMPDIR");
  const std::string kept = usual ? usual : "";
  setenv("TMPDIR", tmp.c_str(), 1);
  fs::create_directory(tmp + "/tidewolf-replay-dead01");
  std::ofstream(tmp + "/tidewolf-replay-dead01/.lock");
  std::ofstream(tmp + "/tidewolf-replay-dead01/Partie.txt") << "slots";
  {
    const runs::ScratchFolder live;
    ASSERT_FALSE(live.Path().empty()) << live.Problem();
    EXPECT_FALSE(fs::exists(tmp + "/tidewolf-replay-dead01"));
    const runs::ScratchFolder second;
    EXPECT_TRUE(fs::exists(live.Path()));
  }
  EXPECT_TRUE(fs::is_empty(tmp));
  if (usual) {
    setenv("TMPDIR", kept.c_str(), 1);
  } else {
    unsetenv("TMPDIR");
  }
}

TEST(ReplayChecks, ALogWithoutItsChecksIsDamaged) {
  // Built answer by answer: the frames of steady play, with the checks where the case puts them.
  auto log = [](int frames, int checkAfter) {
    runs::CommandWriter recorder;
    recorder.Begin();
    shell::Commands frame;
    for (int k = 1; k <= frames; ++k) {
      frame.now += 16;
      recorder.AddStep(frame);
      if (k == checkAfter) recorder.AddCheck(std::vector<uint8_t>(8, 0));
    }
    recorder.AddEnd(std::vector<uint8_t>(8, 0));
    return recorder.Log();
  };
  const struct {
    const char* what;
    std::vector<uint8_t> log;
    const char* problem;
  } kCases[] = {
      {"its checks", log(59, 0), ""},
      {"no check", log(61, 0), "a state check missing"},
      {"a check out of place", log(61, 59), "a state check out of place"},
      {"every check", log(120 * 60, 0), "a state check missing"},
  };
  for (const auto& c : kCases) {
    uint32_t frames = 0;
    EXPECT_EQ(runs::CheckLog(c.log, frames), c.problem) << c.what;
    runs::ReplayFile run = ReadQuickGame();
    run.answers = c.log;
    run.frames = frames;
    const auto read = runs::DecodeReplay(runs::EncodeReplay(run), "0.1.0");
    EXPECT_EQ(read.ok, *c.problem == 0) << c.what;
    if (*c.problem) {
      EXPECT_EQ(read.error, "Cet enregistrement est endommagé") << c.what;
    }
  }
}

TEST(ReplayChecks, AHeaderThatLiesDoesNotVerify) {
  EXPECT_EQ(Verify(ReadQuickGame()), ReplayRun::Status::Matched);
  const runs::ReplayFile good = ReadQuickGame();
  const struct {
    const char* what;
    void (*lie)(runs::ReplayFile&);
    const char* problem;
  } kCases[] = {
      {"the score", [](runs::ReplayFile& r) { r.endScore += 64; },
       "L'en-tête de l'enregistrement dit qu'il finit avec {said} points, la partie finit avec "
       "{played}"},
      {"the level", [](runs::ReplayFile& r) { r.endLevel += 1; },
       "L'en-tête de l'enregistrement dit qu'il finit au niveau {said}, la partie finit au "
       "niveau {played}"},
      {"the difficulty", [](runs::ReplayFile& r) { r.difficulty = "Facile"; },
       "L'en-tête de l'enregistrement dit la difficulté « Facile », la partie est en « Moyen »"},
      {"the bindings", [](runs::ReplayFile& r) { r.bindings = "30,31,32,33,34,35,36,37,38"; },
       "Les touches que nomme l'en-tête de l'enregistrement ne sont pas celles de son départ"},
  };
  for (const auto& c : kCases) {
    runs::ReplayFile lying = good;
    c.lie(lying);
    // Signed again as a forger would: the reader takes it, the play refutes it.
    const auto read = runs::DecodeReplay(runs::EncodeReplay(lying), "0.1.0");
    ASSERT_TRUE(read.ok) << c.what;
    std::string problem;
    EXPECT_EQ(Verify(read.run, &problem), ReplayRun::Status::Damaged) << c.what;
    std::string expected = c.problem;
    auto fill = [&](const char* mark, int value) {
      if (const size_t at = expected.find(mark); at != std::string::npos) {
        expected.replace(at, std::strlen(mark), std::to_string(value));
      }
    };
    fill("{said}", c.what[4] == 's' ? lying.endScore : lying.endLevel);
    fill("{played}", c.what[4] == 's' ? good.endScore : good.endLevel);
    EXPECT_EQ(problem, expected) << c.what;
  }
}

TEST(ReplayLimit, ARunAtTheLimitIsClosedWholeWithOneLine) {
  // A paused game with a jittery stick, recorded with a small limit: hours of it in seconds.
  TempFolder folder;
  const std::string dir = folder.path().string() + "/";
  TestGame t;
  t.recording->RecordTo({dir, "0.1.0", runs::kRoomToClose + 48 * 1024});
  t.ClickAt(420, 320);
  t.Ms(3600);
  t.Hold('P');
  t.Frames(1);  // held for a frame: the pause holds the game 200 ms, so one toggle
  t.Release('P');
  ASSERT_TRUE(t.g().Paused);
  testing::internal::CaptureStderr();
  for (int k = 0; k < 40000 && RunsIn(dir).empty(); ++k) {
    t.h.SetJoystick({static_cast<uint16_t>(32000 + k % 7), 32768, false, false});
    t.Frames(1);
  }
  const std::string said = testing::internal::GetCapturedStderr();
  const auto written = RunsIn(dir);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(said, "tidewolf: l'enregistrement " + dir + written[0] +
                      " a atteint la plus grande taille qu'un enregistrement peut avoir : il "
                      "s'arrête là\n");
  const auto read = runs::ReadReplayFile(dir + written[0], "0.1.0");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.run.end, runs::RunEnd::LimitReached);
  EXPECT_LE(runs::BodySize(read.run), runs::kRoomToClose + 48 * 1024);
  EXPECT_EQ(Verify(read.run), ReplayRun::Status::Matched);
  // The game goes on, unrecorded until the next game.
  EXPECT_EQ(t.g().GameScreen, game::gsPlay);
  t.Frames(100);
  EXPECT_EQ(RunsIn(dir).size(), 1u);
}

}  // namespace
}  // namespace tw
