// SPDX-License-Identifier: GPL-3.0-or-later
// English that reads as English: the shipped catalogue's texts follow English punctuation, a
// count agrees with its noun, and the French texts stay what they are for every count.

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "TestGame.h"
#include "every_screen.h"
#include "platform/text/Language.h"
#include "platform/text/Translate.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using platform::Language;

struct PoEntry {
  std::string original, plural;
  std::vector<std::string> translations;
};

// The entries of a .po or .pot file (the header's left out): enough of the format for ours.
std::vector<PoEntry> ReadPo(const std::string& path) {
  std::vector<PoEntry> entries;
  std::string* into = nullptr;
  const auto unquote = [](const std::string& line) {
    std::string text;
    for (size_t i = line.find('"') + 1; i + 1 < line.size(); ++i) {
      if (line[i] == '\\' && i + 2 < line.size()) {
        ++i;
        text += line[i] == 'n' ? '\n' : line[i];
      } else {
        text += line[i];
      }
    }
    return text;
  };
  const std::string bytes = ReadBytes(path);
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = bytes.find('\n', at);
    const std::string line = bytes.substr(at, end - at);
    at = end == std::string::npos ? bytes.size() : end + 1;
    if (line.starts_with("msgid \"")) {
      entries.emplace_back();
      into = &entries.back().original;
    } else if (line.starts_with("msgid_plural \"")) {
      into = &entries.back().plural;
    } else if (line.starts_with("msgstr")) {
      entries.back().translations.emplace_back();
      into = &entries.back().translations.back();
    } else if (!line.starts_with("\"")) {
      into = nullptr;
      continue;
    }
    if (into) *into += unquote(line);
  }
  std::erase_if(entries, [](const PoEntry& e) { return e.original.empty(); });
  return entries;
}

TEST(EnglishTexts, FollowEnglishPunctuation) {
  const struct {
    const char* what;
    std::regex fault;
  } rules[] = {
      {"a space before : ? or !", std::regex(" [:?!]")},
      {"two dots that are no ellipsis", std::regex("(^|[^.])\\.\\.($|[^.])")},
      {"a space inside brackets", std::regex("\\( | \\)")},
      {"a price with its $ after it", std::regex("[0-9] ?\\$")},
      {"a space before an ellipsis", std::regex(" \\.\\.\\.($|[^.])")},
  };
  const auto entries = ReadPo(TW_SOURCE_DIR "/po/en.po");
  ASSERT_GT(entries.size(), 100u);
  for (const PoEntry& entry : entries) {
    for (const std::string& english : entry.translations) {
      for (const auto& rule : rules) {
        EXPECT_FALSE(std::regex_search(english, rule.fault)) << rule.what << ": " << english;
      }
    }
  }
}

// Every text drawn after a count is a plural entry in the code, so each language gives the form
// that agrees with the count.
TEST(EnglishTexts, TextsAfterACountHavePluralForms) {
  const auto code = ReadPo(TW_BUILD_DIR "/po/tidewolf.pot");
  for (const char* afterCount : {"   vaisseaux à couler", "  vaisseaux à couler", "il y a "}) {
    const auto found = std::find_if(code.begin(), code.end(),
                                    [&](const PoEntry& e) { return e.original == afterCount; });
    ASSERT_NE(found, code.end()) << afterCount;
    EXPECT_FALSE(found->plural.empty()) << afterCount;
  }
}

class CountsInEachLanguage : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(platform::UseLanguage(Language::French, TW_BUILD_DIR "/locale"), "");
  }
  // The briefing's line for `ships` ships, composed as the briefing composes it.
  static std::string BriefingLine(int ships) {
    return _n("il y a ", "il y a ", ships) + std::to_string(ships) +
           _n("  vaisseaux à couler", "  vaisseaux à couler", ships);
  }
};

TEST_F(CountsInEachLanguage, EnglishAgreesAndFrenchStaysAsItWas) {
  ASSERT_EQ(platform::UseLanguage(Language::English, TW_BUILD_DIR "/locale"), "");
  EXPECT_EQ(BriefingLine(1), "there is 1 ship to sink");
  EXPECT_EQ(BriefingLine(3), "there are 3 ships to sink");
  EXPECT_EQ(BriefingLine(0), "there are 0 ships to sink");
  EXPECT_STREQ(_n("   vaisseaux à couler", "   vaisseaux à couler", 1), "   ship to sink");
  EXPECT_STREQ(_n("   vaisseaux à couler", "   vaisseaux à couler", 24), "   ships to sink");
  // What the issue names, word for word.
  EXPECT_STREQ(_("Volume sonore global"), "Effects volume");
  EXPECT_STREQ(_("Numero"), "Slot");
  EXPECT_STREQ(_("Plonger !"), "Dive!");
  EXPECT_STREQ(_("nombre de vies :"), "lives left:");
  EXPECT_STREQ(_("Etes vous sûr de vouloir quitter ?"), "Are you sure you want to quit?");

  ASSERT_EQ(platform::UseLanguage(Language::French, TW_BUILD_DIR "/locale"), "");
  for (const int ships : {0, 1, 2, 24}) {
    EXPECT_EQ(BriefingLine(ships), "il y a " + std::to_string(ships) + "  vaisseaux à couler");
    EXPECT_STREQ(_n("   vaisseaux à couler", "   vaisseaux à couler", ships),
                 "   vaisseaux à couler");
  }
}

// What every screen draws in English is the catalogue's English: a French original drawn as it
// stands, where the catalogue gives it other words, is a text that missed its translation.
TEST_F(CountsInEachLanguage, EveryScreenDrawsTheCataloguesEnglish) {
  std::set<std::string> translatedAway;
  for (const PoEntry& entry : ReadPo(TW_SOURCE_DIR "/po/en.po")) {
    const auto& forms = entry.translations;
    const bool kept = std::find(forms.begin(), forms.end(), entry.original) != forms.end();
    if (!kept) translatedAway.insert(entry.original);
  }
  ASSERT_GT(translatedAway.size(), 100u);
  ASSERT_EQ(platform::UseLanguage(Language::English, TW_BUILD_DIR "/locale"), "");
  const auto drawn = EveryScreensTexts();
  ASSERT_GT(drawn.size(), 200u);
  std::set<std::string> seen;
  for (const auto& text : drawn) {
    if (!seen.insert(text.text).second) continue;
    EXPECT_FALSE(translatedAway.count(text.text)) << "drawn in French: \"" << text.text << '"';
  }
  // The screens that write most, in English.
  for (const char* english : {"- Downward shot  ($350)", "Effects volume", "lives left:"}) {
    EXPECT_TRUE(seen.count(english)) << english;
  }
}

}  // namespace
}  // namespace tw::test
