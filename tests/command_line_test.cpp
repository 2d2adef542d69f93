// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the remembered settings.

#include <gtest/gtest.h>

#include <fstream>

#include "TestGame.h"
#include "app/CommandLine.h"
#include "app/Settings.h"
#include "run_program.h"

namespace tw::app {
namespace {

// One command line and what it must give. The args are views on string literals, which outlive the
// test. For a line without fault, `error` is empty.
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
  EXPECT_EQ(FaultMessage(line), c.error);
  // The language is compared even for a bad line, because the fault itself is told in it. The
  // other choices of a bad line are not checked, hence the return that follows.
  EXPECT_EQ(line.choices.language, c.choices.language);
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
        LineCase{{"--scale"}, CommandLine::Bad, {}, "--scale prend sharp, nearest ou smooth"},
        LineCase{
            {"--scale", "big"}, CommandLine::Bad, {}, "--scale prend sharp, nearest ou smooth"},
        LineCase{{"--lang=de"}, CommandLine::Bad, {}, "--lang prend fr ou en"},
        LineCase{{"--scales"}, CommandLine::Bad, {}, "option inconnue '--scales'"},
        LineCase{{"-x"}, CommandLine::Bad, {}, "option inconnue '-x'"},
        LineCase{{"--help", "game.txt"}, CommandLine::Help, {}, ""},
        // The first fault is told, and the options after it still count.
        LineCase{{"-x", "--help", "--lang=de", "--lang", "en"},
                 CommandLine::Bad,
                 {std::nullopt, std::nullopt, Language::English, {}},
                 "option inconnue '-x'"}));

// A run is watched when it is named alone, as a file manager's double-click names it.
TEST(RunFiles, ANamedRunIsWatched) {
  const struct {
    std::vector<std::string_view> args;
    std::string replay;
    std::string error;
  } cases[] = {
      {{"/home/p/run.twr"}, "/home/p/run.twr", ""},
      {{"--lang", "en", "run.twr", "--window"}, "run.twr", ""},
      {{"--replay", "a.twr"}, "a.twr", ""},
      {{"--replay=a.twr"}, "a.twr", ""},
      {{"--", "-odd name.twr"}, "-odd name.twr", ""},
      {{"a.twr", "b.twr"}, "a.twr", "un seul enregistrement à la fois : 'b.twr' en plus"},
      {{"--replay", "a.twr", "b.twr"},
       "a.twr",
       "un seul enregistrement à la fois : 'b.twr' en plus"},
      {{"-odd.twr"}, "", "option inconnue '-odd.twr'"},
  };
  for (const auto& c : cases) {
    const CommandLine line = ParseCommandLine(c.args);
    EXPECT_EQ(line.replay, c.replay) << c.args.front();
    EXPECT_EQ(FaultMessage(line), c.error) << c.args.front();
    EXPECT_EQ(line.action, c.error.empty() ? CommandLine::Play : CommandLine::Bad);
  }
}

// The demo is off for one start by the command line, for every start by the settings file.
TEST(Settings, TheDemoCanBeTurnedOff) {
  EXPECT_TRUE(ParseCommandLine({"--no-demo"}).noDemo);
  EXPECT_EQ(ParseCommandLine({"--no-demo"}).action, CommandLine::Play);
  EXPECT_FALSE(ParseCommandLine({}).noDemo);
  EXPECT_EQ(ParseSettings("demo=off\n").demo, false);
  EXPECT_EQ(ParseSettings("demo=on\n").demo, true);
  EXPECT_EQ(ParseSettings("demo=maybe\n").demo, std::nullopt);
  EXPECT_EQ(Merge(ParseSettings("demo=off\n"), {}).demo, false);
}

TEST(Usage, NamesEveryOptionTheFilesAndTheControls) {
  const std::string usage = Usage();
  for (const char* part :
       {"--window", "--fullscreen", "--scale", "--lang", "--no-demo", "--help", "--version",
        "settings.conf", "MeilleurScore.txt", "Partie.txt", "manette"}) {
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
}

// The program's own lines on stderr: the fault and the usage after it, both in the language
// chosen, wherever --lang stands.
TEST(Usage, FaultsAndUsageInTheLanguageChosen) {
  // An empty home and cleared variables keep the tester's own settings and locale from choosing
  // the language, so French is expected unless --lang says otherwise.
  test::TempFolder home;
  const std::vector<std::pair<std::string, std::string>> environment = {
      {"HOME", home.path().string()},
      {"XDG_CONFIG_HOME", ""},
      {"LANGUAGE", ""},
      {"LC_ALL", ""},
      {"LC_MESSAGES", ""},
      {"LANG", "C.UTF-8"}};
  // In the last case the refused "de" does not undo the earlier "en", so even the complaint about
  // --lang is in English.
  const struct {
    std::vector<std::string> args;
    const char* errors;
  } cases[] = {
      {{"--bogus"}, "tidewolf: option inconnue '--bogus'\nUsage : tidewolf "},
      {{"--scale", "big"}, "tidewolf: --scale prend sharp, nearest ou smooth\nUsage : tidewolf "},
      {{"--lang", "en", "--bogus"}, "tidewolf: unknown option '--bogus'\nUsage: tidewolf "},
      {{"--bogus", "--lang=en"}, "tidewolf: unknown option '--bogus'\nUsage: tidewolf "},
      {{"--lang", "en", "--lang", "de"}, "tidewolf: --lang takes fr or en\nUsage: tidewolf "},
  };
  for (const auto& c : cases) {
    const test::Outcome run = test::RunProgram(TW_BUILD_DIR "/tidewolf", c.args, environment);
    EXPECT_EQ(run.status, 2) << c.errors;
    // Searching backwards from position 0 can match only at the start, so this tests a prefix: the
    // fault must come first, with the usage right after it, and the rest of the usage is left
    // free.
    EXPECT_EQ(run.errors.rfind(c.errors, 0), 0u) << run.errors;
  }
  const test::Outcome help =
      test::RunProgram(TW_BUILD_DIR "/tidewolf", {"--help", "--lang", "en"}, environment);
  EXPECT_EQ(help.output.rfind("Usage: tidewolf ", 0), 0u) << help.output;
}

// XDG_CONFIG_HOME counts only when it is an absolute path; null, empty or relative, it gives way
// to HOME, which must be absolute too. With neither, the path is empty, which SaveSettings later
// reports.
TEST(Settings, PathFollowsXdgThenHome) {
  EXPECT_EQ(SettingsPath("/cfg", "/home/p"), "/cfg/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath(nullptr, "/home/p"), "/home/p/.config/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath("", "/home/p"), "/home/p/.config/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath("relative", "/home/p"), "/home/p/.config/tidewolf/settings.conf");
  EXPECT_EQ(SettingsPath(nullptr, nullptr), "");
  EXPECT_EQ(SettingsPath(nullptr, "relative"), "");
  EXPECT_EQ(SettingsPath("relative", "relative"), "");
}

// A line that cannot be understood changes nothing, so "scale=huge", "record=maybe" and the empty
// "window=" leave the earlier good values, while "lang=fr" replaces "lang=en". Carriage returns
// and spaces around the equals sign are ignored.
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
      "record=off\n"
      "record=maybe\n"
      "window=\n");
  EXPECT_EQ(c.windowMode, WindowMode::Window);
  EXPECT_EQ(c.scaling, Scaling::Nearest);
  EXPECT_EQ(c.language, Language::French);
  // An optional left empty is not equal to false, so this also proves that "record=off" was read.
  EXPECT_EQ(c.record, false);
  const Choices none = ParseSettings("\x01\xff=\nwindow");
  // The test is whether each optional holds a value, not what the value is: a record set to off
  // would fail here too.
  EXPECT_FALSE(none.windowMode || none.scaling || none.language || none.record);
}

TEST(Settings, RoundTripThroughTheFileAndMissingMeansDefaults) {
  test::TempFolder folder;
  const auto path = folder.path() / "config" / "tidewolf" / "settings.conf";
  // A file that does not exist is the normal first start: no choices and no message in `unread`.
  const SettingsFile missing = LoadSettings(path);
  EXPECT_FALSE(missing.choices.windowMode);
  EXPECT_EQ(missing.unread, "");
  const Choices saved{WindowMode::Window, Scaling::Smooth, Language::English, std::nullopt, false};
  // Neither "config" nor "tidewolf" exists yet, so saving has to make both folders.
  ASSERT_EQ(SaveSettings(missing, saved), "");
  const Choices read = LoadSettings(path).choices;
  EXPECT_EQ(read.windowMode, saved.windowMode);
  EXPECT_EQ(read.scaling, saved.scaling);
  EXPECT_EQ(read.language, saved.language);
  EXPECT_EQ(read.record, saved.record);
}

TEST(Settings, TheKeysAreKeptByPlaceAllNineOrNone) {
  shell::Bindings chosen;
  // Gives the nine actions the places 4 to 12, all different, since two actions on one place would
  // be refused. Index 0 is key.up=4 and index 8 is key.abandon=12.
  for (int a = 0; a < shell::kActions; ++a) chosen.places[a] = 4 + a;
  Choices saved;
  saved.bindings = chosen;
  const std::string text = UpdateSettings("", {}, saved);
  EXPECT_NE(text.find("key.up=4\n"), std::string::npos) << text;
  EXPECT_NE(text.find("key.abandon=12\n"), std::string::npos) << text;
  EXPECT_EQ(ParseSettings(text).bindings, chosen);
  // Choices that hold nothing add no lines, so defaults are not written into the file as if they
  // had been chosen.
  EXPECT_EQ(UpdateSettings("", {}, Choices{}), "");

  struct Case {
    const char* what;
    std::string from, to;
  };
  for (const Case& c : {Case{"a line missing", "key.fire=8\n", ""},
                        Case{"not a number", "key.fire=8", "key.fire=W"},
                        Case{"no such place", "key.fire=8", "key.fire=512"},
                        Case{"a number and more", "key.fire=8", "key.fire=8x"},
                        Case{"two actions on one key", "key.fire=8", "key.fire=9"},
                        Case{"Escape, which the game keeps", "key.fire=8", "key.fire=41"}}) {
    // Only the line for key.fire is changed, and the other eight stay good; the whole set must
    // still be dropped, so the game never gets a half-read keyboard. The text looked for must be
    // present, as replace throws when find gives npos.
    std::string broken = text;
    broken.replace(broken.find(c.from), c.from.size(), c.to);
    EXPECT_FALSE(ParseSettings(broken).bindings) << c.what;
  }
}

TEST(Settings, APathThatCannotHoldTheFileIsReportedNotThrown) {
  test::TempFolder folder;
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // used as if it were a folder.
  std::ofstream(folder.File("file")) << "x";
  const SettingsFile underAFile =
      LoadSettings(folder.path() / "file" / "tidewolf" / "settings.conf");
  EXPECT_EQ(underAFile.unread, "Not a directory");
  // The reason was already given in `unread` when loading, so saving returns no second message,
  // and the check below shows that the file in the way was not replaced.
  EXPECT_EQ(SaveSettings(underAFile, {WindowMode::Window, {}, {}, {}}), "");
  EXPECT_TRUE(std::filesystem::is_regular_file(folder.File("file")));
  EXPECT_EQ(SaveSettings(LoadSettings({}), {WindowMode::Window, {}, {}, {}}),
            "neither XDG_CONFIG_HOME nor HOME is an absolute path");
}

// The first argument is what was remembered and the second the command line. A value set in the
// second wins, one it leaves unset falls back to the first, and one set in neither stays unset.
TEST(Settings, TheCommandLineWinsOverWhatWasRemembered) {
  const Choices merged = Merge({WindowMode::Window, Scaling::Nearest, std::nullopt, {}},
                               {WindowMode::Fullscreen, {}, {}, {}});
  EXPECT_EQ(merged.windowMode, WindowMode::Fullscreen);
  EXPECT_EQ(merged.scaling, Scaling::Nearest);
  EXPECT_FALSE(merged.language);
}

}  // namespace
}  // namespace tw::app
