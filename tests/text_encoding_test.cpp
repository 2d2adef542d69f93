// SPDX-License-Identifier: GPL-3.0-or-later
// Texts in memory that are not clean UTF-8 still reach the files without losing letters.

#include <gtest/gtest.h>

#include "persist/TextFile.h"

namespace tw::persist {
namespace {

TEST(Windows1252, MalformedUtf8BecomesOneQuestionMarkPerByteAndKeepsTheLetters) {
  const struct {
    const char* text;
    const char* onDisk;
  } cases[] = {
      {"\xE9t\xE9", "?t?"},  // Latin-1 bytes, as a script saved in Latin-1 sets
      {"\xE0"
       "AB",
       "?AB"},  // a three-byte lead before plain letters
      {"\xF0"
       "ab",
       "?ab"},                  // a four-byte lead before plain letters
      {"\xC1\x81", "??"},       // an overlong 'A' is no 'A'
      {"\xE0\x80\x80", "???"},  // an overlong zero
      {"a\xC3", "a?"},          // cut in the middle of a character
      {"\x80"
       "x",
       "?x"},                             // a lone continuation byte
      {"\xF8\x88\x80\x80\x80", "?????"},  // five-byte forms are no UTF-8
      {"Hélène", "H\xE9l\xE8ne"},         // well-formed texts are unchanged
      {"\xF0\x9F\x90\x99 ok", "? ok"},    // a character beyond the code page is one '?'
  };
  for (const auto& c : cases) EXPECT_EQ(ToWindows1252(c.text), c.onDisk) << c.text;
}

// The names, the error box's quote and the screens' cells all cut a text with this one.
TEST(Utf8Prefix, CutsBetweenCharactersOnly) {
  const struct {
    const char* text;
    size_t characters;
    const char* kept;
  } cases[] = {
      {"abc", 2, "ab"},
      {"abc", 3, "abc"},
      {"abc", 9, "abc"},
      {"", 4, ""},
      {"ab", 0, ""},
      {"éèà", 2, "éè"},  // two bytes each
      {"a€b", 2, "a€"},  // three bytes
      {"\x80\x80"
       "a",
       1,
       "\x80\x80"
       "a"},  // stray continuation bytes stay with what they follow
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8Prefix(c.text, c.characters), c.kept) << c.text << " to " << c.characters;
  }
}

}  // namespace
}  // namespace tw::persist
