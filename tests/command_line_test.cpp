// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the remembered settings.

#include <gtest/gtest.h>

#include <fstream>

#include "TestGame.h"
#include "app/CommandLine.h"
#include "app/Settings.h"

namespace tw::app {
namespace {

struct LineCase {
  std::vector<std::string_view> args;
  CommandLine::Action action;
  Choices choices;
  std::string error;
};

class CommandLines : public testing::TestWithParam<LineCase> {};

TEST_P(CommandLines, Parse) {
  const LineCase& c = GetParam();
  const CommandLine line = ParseCommandLine(c.args);
  EXPECT_EQ(line.action, c.action);
  EXPECT_EQ(line.error, c.error);
  if (c.action == CommandLine::Bad) return;
  EXPECT_EQ(line.choices.windowMode, c.choices.windowMode);
  EXPECT_EQ(line.choices.scaling, c.choices.scaling);
  EXPECT_EQ(line.choices.language, c.choices.language);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLines,
    testing::Values(
        LineCase{{}, CommandLine::Play, {}, ""}, LineCase{{"--help"}, CommandLine::Help, {}, ""},
        LineCase{{"-h", "--window"}, CommandLine::Help, {WindowMode::Window, {}, {}, {}}, ""},
        LineCase{{"--version"}, CommandLine::Version, {}, ""},
        LineCase{{"--version", "--help"}, CommandLine::Help, {}, ""},
        LineCase{
            {"--fullscreen", "--window"}, CommandLine::Play, {WindowMode::Window, {}, {}, {}}, ""},
        LineCase{{"--window", "--scale", "nearest", "--lang=en"},
                 CommandLine::Play,
                 {WindowMode::Window, Scaling::Nearest, Language::English, {}},
                 ""},
        LineCase{{"--scale=smooth", "--lang", "fr"},
                 CommandLine::Play,
                 {std::nullopt, Scaling::Smooth, Language::French, {}},
                 ""},
        LineCase{{"--scale"}, CommandLine::Bad, {}, "--scale takes sharp, nearest or smooth"},
        LineCase{
            {"--scale", "big"}, CommandLine::Bad, {}, "--scale takes sharp, nearest or smooth"},
        LineCase{{"--lang=de"}, CommandLine::Bad, {}, "--lang takes fr or en"},
        LineCase{{"--scales"}, CommandLine::Bad, {}, "unknown option '--scales'"},
        LineCase{{"-x"}, CommandLine::Bad, {}, "unknown option '-x'"},
        LineCase{{"--help", "game.txt"}, CommandLine::Bad, {}, "unknown option 'game.txt'"}));

TEST(Usage, NamesEveryOptionTheFilesAndTheControls) {
  const std::string usage = Usage();
  for (const char* part : {"--window", "--fullscreen", "--scale", "--lang", "--help", "--version",
                           "settings.conf", "MeilleurScore.txt", "Partie.txt", "manette"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

TEST(Settings, PathFollowsXdgThenHome) {
  EXPECT_EQ(SettingsPath("/cfg", "/home/p"), "/cfg/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath(nullptr, "/home/p"), "/home/p/.config/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath("", "/home/p"), "/home/p/.config/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath("relative", "/home/p"), "/home/p/.config/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath(nullptr, nullptr), "");
}

TEST(Settings, ReadLenientlyTheLastGoodLineWins) {
  const Choices c = ParseSettings(
      "# comment\r\n"
      "window=window\r\n"
      "scale = nearest \n"
      "scale=huge\n"
      "garbage line\n"
      "volume=255\n"
      "lang=en\n"
      "lang=fr\n"
      "window=\n");
  EXPECT_EQ(c.windowMode, WindowMode::Window);
  EXPECT_EQ(c.scaling, Scaling::Nearest);
  EXPECT_EQ(c.language, Language::French);
  const Choices none = ParseSettings("\x01\xff=\nwindow");
  EXPECT_FALSE(none.windowMode || none.scaling || none.language);
}

TEST(Settings, RoundTripThroughTheFileAndMissingMeansDefaults) {
  test::TempFolder folder;
  const auto path = folder.path() / "config" / "tidewolf" / "settings.conf";
  EXPECT_FALSE(LoadSettings(path).windowMode);
  const Choices saved{WindowMode::Window, Scaling::Smooth, Language::English, false};
  ASSERT_EQ(SaveSettings(path, saved), "");
  const Choices read = LoadSettings(path);
  EXPECT_EQ(read.windowMode, saved.windowMode);
  EXPECT_EQ(read.scaling, saved.scaling);
  EXPECT_EQ(read.language, saved.language);
  EXPECT_EQ(read.record, saved.record);
  // Rewritten whole, leaving no temporary twin behind.
  ASSERT_EQ(SaveSettings(path, Choices{WindowMode::Fullscreen, {}, {}, {}}), "");
  EXPECT_EQ(LoadSettings(path).windowMode, WindowMode::Fullscreen);
  EXPECT_FALSE(LoadSettings(path).scaling);
  int files = 0;
  for ([[maybe_unused]] const auto& entry :
       std::filesystem::directory_iterator(path.parent_path())) {
    ++files;
  }
  EXPECT_EQ(files, 1);
}

TEST(Settings, AFolderThatCannotBeMadeIsReportedNotThrown) {
  test::TempFolder folder;
  std::ofstream(folder.File("file")) << "x";
  const auto error = SaveSettings(folder.path() / "file" / "tidewolf" / "settings.conf", {});
  EXPECT_NE(error, "");
  EXPECT_NE(SaveSettings({}, {}), "");
}

TEST(Settings, TheCommandLineWinsOverWhatWasRemembered) {
  const Choices merged = Merge({WindowMode::Window, Scaling::Nearest, std::nullopt, {}},
                               {WindowMode::Fullscreen, {}, {}, {}});
  EXPECT_EQ(merged.windowMode, WindowMode::Fullscreen);
  EXPECT_EQ(merged.scaling, Scaling::Nearest);
  EXPECT_FALSE(merged.language);
}

}  // namespace
}  // namespace tw::app
