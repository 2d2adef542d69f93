// SPDX-License-Identifier: GPL-3.0-or-later
// A run watched (`tidewolf --replay`) at its speeds and with its messages, the recording's
// choices of where a game starts and ends and what its header says, the file's own form of the
// generator and of steady play, and the messages about runs and their folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>

#include "TestGame.h"
#include "recorded_game.h"
#include "runs/CommandLog.h"
#include "runs/ReplayFile.h"
#include "runs/WatchReplay.h"

namespace tw {
namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;
using test::RunsIn;
using test::TempFolder;
using test::TestGame;

// A quick start paused twice (P waits 200 ms each time), then abandoned: the run's path.
std::string RecordPausedGame(const std::string& folder) {
  TestGame t;
  t.recording->RecordTo({folder + "/", "0.1.0"});
  t.ClickAt(420, 320);
  t.Ms(3600);
  for (int k = 0; k < 2; ++k) {
    t.Hold('P');
    t.Frames(1);
    t.Release('P');
    t.Frames(30);
  }
  t.Hold(vk::F2);
  t.Frames(2);
  const auto runs = RunsIn(folder);
  EXPECT_EQ(runs.size(), 1u);
  return runs.empty() ? "" : folder + "/" + runs[0];
}

struct Watched {
  int status = 0;
  int presents = 0;
  uint64_t sleptMs = 0;
  std::vector<std::string> boxes;
};

// Watches the run on the headless back end, Right pressed `faster` times before it starts;
// `temporary`: the system's temporary folder meanwhile, when not the usual one.
Watched Watch(const std::string& path, int faster, const char* temporary = nullptr) {
  TestGame t(1, false);
  const char* usual = std::getenv("TMPDIR");
  const std::string kept = usual ? usual : "";
  if (temporary) setenv("TMPDIR", temporary, 1);
  for (int k = 0; k < faster; ++k) t.h.Post({platform::Event::KeyPress, vk::Right});
  const uint64_t before = t.h.Micros();
  Watched w;
  w.status =
      runs::WatchReplay(t.h.platform(), *t.fonts, t.data.path().string() + "/", path, "0.1.0");
  if (temporary && usual) setenv("TMPDIR", kept.c_str(), 1);
  if (temporary && !usual) unsetenv("TMPDIR");
  w.presents = t.h.Presents();
  w.sleptMs = (t.h.Micros() - before) / 1000;
  for (const auto& box : t.h.messageBoxes) w.boxes.push_back(box.text);
  return w;
}

TEST(WatchReplay, EachSpeedShowsItsShareOfTheFramesAndShortensTheWaits) {
  TempFolder folder;
  const std::string path = RecordPausedGame(folder.path().string());
  const auto read = runs::ReadReplayFile(path, "0.1.0");
  ASSERT_TRUE(read.ok) << read.error;
  const int frames = static_cast<int>(read.run.frames);
  // At x1 the run waits as it was played: the frames' own pace and the two pauses' 200 ms.
  const uint64_t played = Watch(path, 0).sleptMs;
  EXPECT_GE(played, 400u + 15u * static_cast<uint64_t>(frames));
  const struct { int faster, speed; } kCases[] = {{0, 1}, {1, 2}, {2, 4}, {3, 8}, {5, 8}};
  for (const auto& c : kCases) {
    const Watched w = Watch(path, c.faster);
    EXPECT_EQ(w.status, 0) << "x" << c.speed;
    EXPECT_TRUE(w.boxes.empty()) << "x" << c.speed;
    EXPECT_NEAR(w.presents, frames / c.speed, 2) << "x" << c.speed;
    // Each wait divided by the speed (in whole ms: a little less in all).
    EXPECT_LE(w.sleptMs, played / c.speed) << "x" << c.speed;
    EXPECT_GE(w.sleptMs + frames, played / c.speed) << "x" << c.speed;
  }
}

TEST(WatchReplay, ItsMessagesNameTheFileAndTheReason) {
  TempFolder folder;
  const std::string path = RecordPausedGame(folder.path().string());
  const std::string missing = folder.File("nowhere.twr");
  const std::string notARun = folder.File("notes.twr");
  std::ofstream(notARun) << "notes";
  EXPECT_EQ(Watch(missing, 0).boxes, std::vector<std::string>{"Fichier introuvable : " + missing});
  EXPECT_EQ(Watch(notARun, 0).boxes,
            std::vector<std::string>{notARun + " : Ce fichier n'est pas un enregistrement de "
                                               "partie"});
  // No temporary folder: the run is good, the machine lacks the room to play it.
  const Watched w = Watch(path, 0, folder.File("no-such-folder").c_str());
  EXPECT_EQ(w.status, 1);
  EXPECT_EQ(w.boxes,
            std::vector<std::string>{path + " : Aucun dossier temporaire où rejouer "
                                            "l'enregistrement (TMPDIR n'en nomme pas un qui "
                                            "existe)"});
}

TEST(ReplayRecording, TheShopIsPartOfTheGameAndTheHeaderSaysHowItEnded) {
  TempFolder folder;
  const std::string dir = folder.path().string();
  TestGame t;
  t.recording->RecordTo({dir + "/", "0.1.0"});
  t.ClickAt(420, 320);
  t.Ms(3600);
  t.g().Score = 5180;
  // A boss level won: the shop, then the next level's briefing, all one game.
  t.f().RunStep([&] { t.f().Cx.GoTo(game::gsShop); });
  t.Frames(2);
  ASSERT_EQ(t.g().GameScreen, game::gsShop);
  t.ClickAt(100, 540);
  t.Frames(2);
  ASSERT_EQ(t.g().GameScreen, game::gsBriefing);
  t.Ms(3600);
  t.Hold(vk::F2);
  t.Frames(2);
  const auto runs = RunsIn(dir);
  ASSERT_EQ(runs.size(), 1u);
  const auto read = runs::ReadReplayFile(dir + "/" + runs[0], "0.1.0");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.run.endScore, t.g().Score);
  EXPECT_EQ(read.run.endLevel, t.g().Level);
  EXPECT_EQ(read.run.end, runs::RunEnd::GameEnded);
  EXPECT_EQ(runs[0].substr(15),
            "-level-" + std::to_string(t.g().Level) + "-" + std::to_string(t.g().Score) + ".twr");
}

TEST(ReplayFormat, TheGeneratorDrawsAsTheStandardOneAndKeepsItsOwnState) {
  for (uint32_t seed : {1u, 5489u, 4000000000u}) {
    platform::Random ours(seed);
    std::mt19937 standard(seed);
    for (int k = 0; k < 2000; ++k) ASSERT_EQ(ours.Draw(), standard()) << seed << " draw " << k;
    platform::Random again;
    ASSERT_TRUE(again.SetState(ours.State()));
    EXPECT_EQ(again.Draw(), ours.Draw());
  }
  platform::Random seeded(7);
  EXPECT_EQ(seeded.State().words[0], 7u);
  EXPECT_EQ(seeded.State().next, 624u);
  platform::RandomState past = seeded.State();
  past.next = 625;
  EXPECT_FALSE(seeded.SetState(past));
}

TEST(ReplayFormat, SteadyPlayIsWrittenInRunsOfAtMostTwoHundredForty) {
  runs::CommandWriter recorder;
  recorder.Begin();
  shell::Commands frame;
  for (int k = 0; k < 300; ++k) {
    frame.now += 16 + k % 2;  // 16, 17, 16 ...: bits 0, 1, 0 ...
    recorder.AddStep(frame);
  }
  recorder.AddEnd(std::vector<uint8_t>{});
  std::vector<uint8_t> expected{193, 0xf0, 0x01};  // 240 as a varint
  expected.insert(expected.end(), 30, 0xaa);
  expected.insert(expected.end(), {193, 60});
  expected.insert(expected.end(), 7, 0xaa);
  expected.push_back(0x0a);  // the last four frames
  expected.insert(expected.end(), {231, 0});
  EXPECT_EQ(recorder.Log(), expected);
}

TEST(ReplayFormat, VersionsCompareAsNumbersWithPreReleasesBeforeTheirRelease) {
  const struct {
    const char *a, *b;
    int order;
  } kCases[] = {
      {"0.1.0", "0.1.0", 0},
      {"0.10.0", "0.9.2", 1},
      {"1.0", "1.0.0", 0},
      {"18446744073709551616.0", "0.1.0", 1},
      {"18446744073709551616.0", "18446744073709551617.0", -1},
      {"0.1.0-rc1", "0.1.0", -1},
      {"0.1.0-rc1", "0.1.0-rc2", -1},
      {"0.1.1-rc1", "0.1.0", 1},
      {"007.0", "7.0", 0},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(runs::CompareVersions(c.a, c.b), c.order) << c.a << " " << c.b;
    EXPECT_EQ(runs::CompareVersions(c.b, c.a), -c.order) << c.b << " " << c.a;
  }
}

TEST(ReplayFolder, AFolderThatCannotHoldRunsIsNamedWithWhy) {
  TempFolder folder;
  const std::string file = folder.File("file"), dangling = folder.File("dangling"),
                    loop = folder.File("loop");
  std::ofstream(file) << "not a folder";
  fs::create_symlink(folder.File("gone"), dangling);
  fs::create_symlink(loop, loop);
  const struct {
    std::string folder, message;
  } kCases[] = {
      {file, "Fichier introuvable : " + file + " (un élément du chemin n'est pas un dossier)"},
      {"/dev/null", "Fichier introuvable : /dev/null (un élément du chemin n'est pas un dossier)"},
      {dangling, "Fichier introuvable : " + dangling},
      {loop, "Accès au fichier refusé : " + loop + " (trop de liens symboliques)"},
  };
  const runs::ReplayFile run = test::ReadQuickGame();
  for (const auto& c : kCases) {
    try {
      runs::SaveReplay(c.folder + "/", run);
      ADD_FAILURE() << c.folder << " took the run";
    } catch (const std::exception& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

TEST(HeadlessBackEnd, ItsSoundLogKeepsTheLatestCallsOnly) {
  platform::Headless h;
  const size_t kept = platform::Headless::kKeptSoundCalls;
  for (size_t k = 0; k < 3 * kept; ++k) h.StopSound(static_cast<int>(k % 32));
  EXPECT_LE(h.audioLog.size(), kept);
  EXPECT_EQ(h.audioLog.back(), "StopSound " + std::to_string((3 * kept - 1) % 32));
}

}  // namespace
}  // namespace tw
