// SPDX-License-Identifier: GPL-3.0-or-later
// Typed text: one key per call, in a fixed order, with a 100 ms pause; a key yields when it goes
// down and repeats only once held for 500 ms.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "persist/Read_key.h"
#include "platform/headless/Headless.h"

namespace tw::persist {
namespace {

namespace vk = platform::vk;

// One frame of typing: the keys as the frame reads them, then the pause the caller makes.
std::string Type(TypedTexts& texts, platform::Headless& h) {
  platform::KeyReadings keys{};
  for (size_t key = 0; key < keys.size(); ++key) {
    keys[key] = {h.KeyDown(static_cast<int>(key)), h.KeyPresses(static_cast<int>(key))};
  }
  const TypedCharacter typed = ReadTypedKey(texts, keys, h.Now());
  h.Sleep(typed.pauseMs);
  return typed.text;
}

struct KeyCase {
  const char* what;
  std::vector<int> held;
  const char* yields;
  bool paused;
};

class TypedKey : public testing::TestWithParam<KeyCase> {};

TEST_P(TypedKey, YieldsTheFirstHeldKeyOnly) {
  const KeyCase& c = GetParam();
  platform::Headless h;
  for (int key : c.held) h.HoldKey(key);
  TypedTexts texts;
  texts.PlayerName = "ab";
  const uint32_t before = h.Now();
  EXPECT_EQ(Type(texts, h), c.yields) << c.what;
  EXPECT_EQ(h.Now() - before, c.paused ? 100u : 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedKey,
    testing::Values(KeyCase{"nothing held", {}, "", false},
                    KeyCase{"a letter, lower case", {'Q'}, "q", true},
                    KeyCase{"A and Z: the first in order", {'Z', 'A'}, "a", true},
                    KeyCase{"a letter beats a keypad digit", {vk::Numpad0 + 3, 'M'}, "m", true},
                    KeyCase{"keypad digit", {vk::Numpad0 + 9}, "9", true},
                    KeyCase{"space", {vk::Space}, " ", true},
                    KeyCase{"main-row digit is not read", {'1'}, "", false},
                    KeyCase{"backspace yields nothing but pauses", {vk::Back}, "", true}));

// A player's keyboard over time: each key goes down at `down` ms and comes up at `up` ms.
struct Press {
  int key;
  uint32_t down, up;
};

struct PatternCase {
  const char* what;
  std::vector<Press> presses;
  const char* before;  // PlayerName before typing
  const char* typed;   // PlayerName after
};

class TypedPattern : public testing::TestWithParam<PatternCase> {};

// Calls ReadTypedKey once a frame, as the typing screens do, with the keys as they stand at
// that moment, until every key is up.
TEST_P(TypedPattern, GivesTheTextAPlayerMeant) {
  const PatternCase& c = GetParam();
  struct Change {
    uint32_t at;
    int key;
    bool down;
  };
  std::vector<Change> changes;
  uint32_t end = 0;
  for (const Press& p : c.presses) {
    changes.push_back({p.down, p.key, true});
    changes.push_back({p.up, p.key, false});
    end = std::max(end, p.up);
  }
  std::stable_sort(changes.begin(), changes.end(),
                   [](const Change& a, const Change& b) { return a.at < b.at; });
  platform::Headless h;
  TypedTexts texts;
  texts.PlayerName = c.before;
  size_t next = 0;
  while (h.Now() <= end + 200) {
    for (; next < changes.size() && changes[next].at <= h.Now(); ++next) {
      changes[next].down ? h.HoldKey(changes[next].key) : h.ReleaseKey(changes[next].key);
    }
    texts.PlayerName += Type(texts, h);
    h.Sleep(17);  // the rest of the frame
  }
  EXPECT_EQ(texts.PlayerName, c.typed) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TypedPattern,
    testing::Values(
        PatternCase{"a 150 ms press types one letter", {{'Q', 0, 150}}, "", "q"},
        PatternCase{"120 ms presses",
                    {{'T', 0, 120}, {'E', 200, 320}, {'S', 400, 520}, {'T', 600, 720}},
                    "",
                    "test"},
        PatternCase{"held a second: one, then a repeat per pause and frame from 500 ms",
                    {{'A', 0, 1000}},
                    "",
                    "aaaaaa"},
        PatternCase{"M held while O goes down", {{'M', 0, 400}, {'O', 150, 250}}, "", "mo"},
        PatternCase{
            "quick overlapping keys keep their order", {{'B', 0, 150}, {'A', 100, 220}}, "", "ba"},
        PatternCase{"a release and a new press inside one pause still count",
                    {{'E', 0, 60}, {'E', 90, 150}},
                    "",
                    "ee"},
        PatternCase{"keypad digits and space go the same way",
                    {{vk::Numpad0 + 4, 0, 150}, {vk::Space, 200, 330}, {vk::Numpad0 + 2, 400, 530}},
                    "",
                    "4 2"},
        PatternCase{"Backspace keeps its rule: it acts on every call it is held",
                    {{vk::Back, 0, 150}},
                    "abcd",
                    "ab"}));

TEST(TypedKey, BackspaceEditsTheShopCodeWhileItsEntryIsOpen) {
  platform::Headless h;
  h.HoldKey(vk::Back);
  TypedTexts texts{"name", "123", true, {}, {}};
  Type(texts, h);
  EXPECT_EQ(texts.ShopCodeText, "12");
  EXPECT_EQ(texts.PlayerName, "name");
  texts.CodeEntryActive = false;
  Type(texts, h);
  EXPECT_EQ(texts.PlayerName, "nam");
  texts.PlayerName.clear();
  Type(texts, h);
  EXPECT_EQ(texts.PlayerName, "") << "an empty text stays empty";
}

// Fire, pause and Backspace held as the game-over name or the slots title opens.
TEST(TypedKey, AKeyHeldAsTheScreenOpensTypesOnlyOncePressedAgain) {
  platform::Headless h;
  for (const int key : {int{'W'}, int{'P'}, vk::Back}) h.HoldKey(key);
  TypedTexts texts;
  texts.PlayerName = "nemo";
  platform::KeyReadings keys{};
  for (const int key : {int{'W'}, int{'P'}, vk::Back}) keys[key] = {true, h.KeyPresses(key)};
  HoldBackHeldKeys(texts, keys);
  for (int frame = 0; frame < 60; ++frame) {
    texts.PlayerName += Type(texts, h);
    h.Sleep(17);
  }
  EXPECT_EQ(texts.PlayerName, "nemo") << "held for a second: nothing typed, nothing erased";
  h.ReleaseKey('P');
  Type(texts, h);
  h.HoldKey('P');
  texts.PlayerName += Type(texts, h);
  EXPECT_EQ(texts.PlayerName, "nemop") << "pressed again, it types";
  h.ReleaseKey('P');
  h.HoldKey('E');
  texts.PlayerName += Type(texts, h);
  EXPECT_EQ(texts.PlayerName, "nemope") << "a key pressed after the opening types at once";
}

TEST(TypedKey, CapKeepsSixteenCharacters) {
  TypedTexts texts;
  texts.PlayerName = "abcdefghijklmnopq";
  CapPlayerName(texts);
  EXPECT_EQ(texts.PlayerName, "abcdefghijklmnop");
  texts.PlayerName = "éééééééééééééééééé";
  CapPlayerName(texts);
  EXPECT_EQ(texts.PlayerName, "éééééééééééééééé") << "counted in characters, not bytes";
  texts.PlayerName = "short";
  CapPlayerName(texts);
  EXPECT_EQ(texts.PlayerName, "short");
}

}  // namespace
}  // namespace tw::persist
