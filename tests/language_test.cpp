// SPDX-License-Identifier: GPL-3.0-or-later
// The language the game speaks: the choice between the command line, the settings and the
// locale, and gettext really speaking it whatever the process's environment.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "TestGame.h"
#include "platform/text/Language.h"
#include "platform/text/Translate.h"

namespace {

using tw::platform::ChooseLanguage;
using tw::platform::Language;

// Two halves are checked here. ChooseLanguage is run as a pure decision over a table of rows like
// this one, with the environment handed in as a function, so the process's own variables play no
// part. UseLanguage is then run for real: it switches gettext, the translated texts and the sheet
// of buttons drawn at start-up. Because that switch is shared by the whole process, the tests that
// make it use the SpokenLanguage fixture, which puts French back after each of them.
struct Case {
  const char* what;
  // An empty text stands for "not given", here and in the settings, and lets the next source
  // decide.
  const char* commandLine;
  const char* remembered;
  // Holds just the variables that are set; one left out is reported as unset, not as empty.
  std::map<std::string, std::string> environment;
  Language expected;
};

// Each row sets one rule against a neighbour. With LANGUAGE "de:en", German is passed over and
// English wins; with "de" alone the answer is French although LANG is English, so a LANGUAGE that
// names nothing known does not fall through to LANG.
const Case kCases[] = {
    {"nothing at all is French", "", "", {}, Language::French},
    {"an English LANG", "", "", {{"LANG", "en_GB.UTF-8"}}, Language::English},
    {"a bare en", "", "", {{"LANG", "en"}}, Language::English},
    {"a French LANG", "", "", {{"LANG", "fr_FR.UTF-8"}}, Language::French},
    {"another locale", "", "", {{"LANG", "de_DE.UTF-8"}}, Language::French},
    {"C", "", "", {{"LANG", "C"}}, Language::French},
    {"POSIX", "", "", {{"LC_ALL", "POSIX"}}, Language::French},
    {"LANGUAGE is left aside under C",
     "",
     "",
     {{"LANGUAGE", "en"}, {"LANG", "C"}},
     Language::French},
    {"LANGUAGE is left aside without a locale", "", "", {{"LANGUAGE", "en"}}, Language::French},
    {"LC_ALL before LANG",
     "",
     "",
     {{"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "en_US.UTF-8"}},
     Language::French},
    {"LC_MESSAGES before LANG",
     "",
     "",
     {{"LC_MESSAGES", "en_US.UTF-8"}, {"LANG", "fr_FR.UTF-8"}},
     Language::English},
    {"LC_ALL before LC_MESSAGES",
     "",
     "",
     {{"LC_ALL", "C"}, {"LC_MESSAGES", "en_US.UTF-8"}},
     Language::French},
    {"LANGUAGE before the locale",
     "",
     "",
     {{"LANGUAGE", "en_GB:fr"}, {"LANG", "fr_FR.UTF-8"}},
     Language::English},
    {"LANGUAGE's first known language",
     "",
     "",
     {{"LANGUAGE", "de:en"}, {"LANG", "de_DE.UTF-8"}},
     Language::English},
    {"LANGUAGE without a known language",
     "",
     "",
     {{"LANGUAGE", "de"}, {"LANG", "en_US.UTF-8"}},
     Language::French},
    {"the settings before the locale", "", "fr", {{"LANG", "en_US.UTF-8"}}, Language::French},
    {"the settings' English", "", "en", {{"LANG", "C"}}, Language::English},
    {"the command line before the settings",
     "fr",
     "en",
     {{"LANG", "en_US.UTF-8"}},
     Language::French},
    {"the command line's English", "en", "fr", {}, Language::English},
    {"an unknown setting is not given", "", "english", {{"LANG", "fr_FR.UTF-8"}}, Language::French},
    {"an unknown option is not given", "de", "", {{"LANG", "en_US.UTF-8"}}, Language::English},
};

TEST(Language, ChosenByCommandLineThenSettingsThenLocale) {
  for (const Case& c : kCases) {
    // Answers like getenv: null for an unset variable. The pointers lead into the strings of
    // kCases, which outlive the call.
    const auto environment = [&c](const char* name) -> const char* {
      const auto found = c.environment.find(name);
      return found == c.environment.end() ? nullptr : found->second.c_str();
    };
    EXPECT_EQ(ChooseLanguage(c.commandLine, c.remembered, environment), c.expected) << c.what;
  }
}

// gettext's state belongs to the whole process: every case ends back in French.
class SpokenLanguage : public ::testing::Test {
 protected:
  // Runs after a failed test too, so one failure does not leave English behind for the tests that
  // follow.
  void TearDown() override {
    EXPECT_EQ(tw::platform::UseLanguage(Language::French, TW_BUILD_DIR "/locale"), "");
  }
};

TEST_F(SpokenLanguage, EnglishUnderAnyEnvironmentAndBackToFrench) {
  // What the player's environment says must not matter once the language is chosen.
  setenv("LC_ALL", "C", 1);
  // The environment pulls against the choice: gettext normally translates nothing under the C
  // locale, and LANGUAGE asks for the other language.
  setenv("LANGUAGE", "fr", 1);
  // UseLanguage returns "" when the language is in force and a non-empty text when it could not be
  // set.
  EXPECT_EQ(tw::platform::UseLanguage(Language::English, tw::platform::LocaleFolder(TW_BUILD_DIR)),
            "");
  EXPECT_STREQ(tw::_("Jouer"), "Play");
  EXPECT_STREQ(tw::_("Fichier introuvable"), "File not found");
  EXPECT_EQ(tw::platform::CatalogueLanguage(), "en");
  // gettext answers the empty msgid with the catalogue's header, which must not reach the screen
  // as text.
  EXPECT_STREQ(tw::_(""), "");

  setenv("LANGUAGE", "en", 1);
  EXPECT_EQ(tw::platform::UseLanguage(Language::French, tw::platform::LocaleFolder(TW_BUILD_DIR)),
            "");
  // French is the language of the msgids themselves, so it needs no catalogue and
  // CatalogueLanguage stays empty.
  EXPECT_STREQ(tw::_("Jouer"), "Jouer");
  EXPECT_EQ(tw::platform::CatalogueLanguage(), "");
  unsetenv("LC_ALL");
}

TEST_F(SpokenLanguage, WithoutItsCatalogueTheGameStaysFrench) {
  // A folder that does not exist gives an error text, and the msgids keep showing as they are.
  EXPECT_NE(tw::platform::UseLanguage(Language::English, TW_BUILD_DIR "/no-such-folder"), "");
  EXPECT_STREQ(tw::_("Jouer"), "Jouer");
  EXPECT_EQ(tw::platform::CatalogueLanguage(), "");
}

// The sheet the game draws its buttons from, after start-up in `language`.
std::vector<uint8_t> SheetShown(Language language, bool withEnglishPictures) {
  // The language must be in force before Start, since the pictures are picked during start-up.
  EXPECT_EQ(tw::platform::UseLanguage(language, tw::platform::LocaleFolder(TW_BUILD_DIR)), "");
  tw::test::TestGame game(1, false);
  // Must come between building the game and starting it: afterwards the sheet would already be
  // loaded.
  if (!withEnglishPictures) std::filesystem::remove_all(game.data.File("Images/en"));
  EXPECT_TRUE(game.shell->Start());
  return game.f().Cx.dd.SpriteSurface.pixels;
}

TEST_F(SpokenLanguage, ButtonsFromTheLanguagesPicturesElseTheFrenchOnes) {
  const auto french = SheetShown(Language::French, true);
  // Without this inequality the next check would prove little: two equal sheets could also mean
  // that the English pictures are never read.
  EXPECT_NE(SheetShown(Language::English, true), french);
  EXPECT_EQ(SheetShown(Language::English, false), french);
}

TEST(Language, CataloguesBesideTheExecutableElseInstalled) {
  // The build folder has a locale folder of its own, which wins; an installed game in /usr/games
  // is sent to the system's.
  EXPECT_EQ(tw::platform::LocaleFolder(TW_BUILD_DIR), TW_BUILD_DIR "/locale");
  EXPECT_EQ(tw::platform::LocaleFolder("/usr/games"), "/usr/share/locale");
}

}  // namespace
