// SPDX-License-Identifier: GPL-3.0-or-later
// Typed text: one key per call, in a fixed order, with a 100 ms pause.

#include <gtest/gtest.h>

#include "persist/Read_key.h"
#include "platform/Headless.h"

namespace tw::persist {
namespace {

namespace vk = platform::vk;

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
  EXPECT_EQ(ReadTypedKey(texts, h, h), c.yields) << c.what;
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

TEST(TypedKey, BackspaceEditsTheShopCodeWhileItsEntryIsOpen) {
  platform::Headless h;
  h.HoldKey(vk::Back);
  TypedTexts texts{"name", "123", true};
  ReadTypedKey(texts, h, h);
  EXPECT_EQ(texts.ShopCodeText, "12");
  EXPECT_EQ(texts.PlayerName, "name");
  texts.CodeEntryActive = false;
  ReadTypedKey(texts, h, h);
  EXPECT_EQ(texts.PlayerName, "nam");
  texts.PlayerName.clear();
  ReadTypedKey(texts, h, h);
  EXPECT_EQ(texts.PlayerName, "") << "an empty text stays empty";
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
