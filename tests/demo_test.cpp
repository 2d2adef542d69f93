// SPDX-License-Identifier: GPL-3.0-or-later
// The demo of the main menu: after a minute without input a run plays on the game's window,
// any key, click or pad button ends it and does nothing else, and no file of the player's
// changes.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>

#include "TestGame.h"
#include "runs/Demo.h"

namespace tw::runs {
namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;

std::map<std::string, std::string> filesOf(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    files[fs::relative(entry.path(), folder).string()] = {std::istreambuf_iterator<char>(in), {}};
  }
  return files;
}

struct DemoCase {
  const char* what;
  std::function<void(platform::Headless&)> hands;  // what ends the demo
};

// Whatever ends it, the main menu comes back as it was: no button pressed, no letter typed,
// the game still running, the player's files untouched.
TEST(Demo, AMinuteOnTheMenuPlaysARunThatAnyInputEnds) {
  const DemoCase cases[] = {
      {"a letter", [](platform::Headless& h) { h.HoldKey(vk::Letter('A')); }},
      {"Escape", [](platform::Headless& h) { h.HoldKey(vk::Escape); }},
      {"a click on Play",
       [](platform::Headless& h) {
         h.MoveMouse(420, 300);
         h.ClickMouse();
       }},
      {"the pad's south button",
       [](platform::Headless& h) { h.PressPad(platform::PadButton::South, true); }},
      // A button that means nothing on the menus ends it too.
      {"the pad's north button",
       [](platform::Headless& h) { h.PressPad(platform::PadButton::North, true); }},
  };
  for (const DemoCase& c : cases) {
    SCOPED_TRACE(c.what);
    test::TestGame t(1, false);
    fs::copy_file(TW_SOURCE_DIR "/tests/replays/full-game.twr", t.data.File("demo.twr"));
    const std::string dataDir = t.data.path().string() + "/";
    int demos = 0;
    t.shell->PlayDemosWith([&] {
      ++demos;
      return StartDemo(t.h.platform(), *t.fonts, dataDir, dataDir + "replays/", "0.1.0");
    });
    ASSERT_TRUE(t.shell->Start());
    const auto before = filesOf(t.data.path());
    t.Ms(59000);
    EXPECT_EQ(demos, 0);
    t.Ms(2000);
    ASSERT_EQ(demos, 1);
    ASSERT_NE(t.shell->View(), nullptr);
    // The run's first seconds play in the game's own loop, then the hands come back.
    t.Ms(9000);
    ASSERT_NE(t.shell->View(), nullptr);
    EXPECT_GT(t.shell->View()->State().frame, 500u);
    c.hands(t.h);
    t.Frames(1);
    EXPECT_EQ(t.shell->View(), nullptr);
    t.Ms(300);
    t.Release(vk::Letter('A'));
    t.Release(vk::Escape);
    t.h.PressPad(platform::PadButton::South, false);
    t.h.PressPad(platform::PadButton::North, false);
    t.Ms(1000);
    EXPECT_FALSE(t.shell->Ended());
    EXPECT_EQ(t.g().GameScreen, game::gsMainMenu);
    EXPECT_EQ(t.g().Keys.PlayerName, "");
    EXPECT_EQ(demos, 1);
    EXPECT_EQ(filesOf(t.data.path()), before);
  }
}

TEST(Demo, AnInputOnTheMenuStartsTheMinuteAgain) {
  test::TestGame t(1, false);
  fs::copy_file(TW_SOURCE_DIR "/tests/replays/full-game.twr", t.data.File("demo.twr"));
  int demos = 0;
  t.shell->PlayDemosWith([&] { return ++demos, nullptr; });
  ASSERT_TRUE(t.shell->Start());
  t.Ms(40000);
  t.MoveTo(300, 300);
  t.Ms(40000);
  EXPECT_EQ(demos, 0);
  t.Ms(21000);
  EXPECT_EQ(demos, 1);
}

TEST(Demo, TheBestKeptRunElseTheGamesOwn) {
  test::TempFolder folder;
  const std::string replays = folder.File("replays") + "/", data = folder.path().string() + "/";
  fs::create_directories(replays);
  EXPECT_EQ(ChooseDemo(replays, data, "0.1.0"), "");
  fs::copy_file(TW_SOURCE_DIR "/tests/replays/full-game.twr", data + "demo.twr");
  EXPECT_EQ(ChooseDemo(replays, data, "0.1.0"), data + "demo.twr");
  // resume.twr ends with more points than specials-and-shop.twr; a damaged run is passed over.
  const std::pair<const char*, const char*> kept[] = {
      {"resume.twr", "2026-12-01-1000-level-4-100.twr"},
      {"specials-and-shop.twr", "2026-12-02-1000-level-4-90.twr"}};
  for (const auto& [from, to] : kept) {
    fs::copy_file(std::string(TW_SOURCE_DIR "/tests/replays/") + from, replays + to);
  }
  std::ofstream(replays + "2026-12-03-1000-level-9-99999.twr") << "TWREPLAY damaged";
  const auto score = [&](const std::string& path) {
    return ReadReplayFile(path, "0.1.0").run.endScore;
  };
  const std::string chosen = ChooseDemo(replays, data, "0.1.0");
  ASSERT_NE(chosen, data + "demo.twr");
  EXPECT_EQ(score(chosen),
            std::max(score(replays + kept[0].second), score(replays + kept[1].second)));
}

}  // namespace
}  // namespace tw::runs
