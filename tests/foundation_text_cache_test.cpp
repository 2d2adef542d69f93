// SPDX-License-Identifier: GPL-3.0-or-later
// The rendered-text cache: a text is found again in the same font, and the cache stays within
// its budget by dropping the least recently used texts.

#include <gtest/gtest.h>

#include "platform/text/TextCache.h"

namespace tw::platform {
namespace {

// Two fonts; the cache only compares their addresses.
const int kFonts[2] = {};
const void* const kFontA = &kFonts[0];
const void* const kFontB = &kFonts[1];

// Fills an entry as a rendering would, with a mask of `bytes` bytes.
void render(TextCache& cache, const void* font, std::string_view text, size_t bytes) {
  TextCache::Entry& entry = cache.Get(font, text);
  const size_t before = entry.mask.size();
  entry.rendered = true;
  entry.mask.assign(bytes, 1);
  cache.Account(entry, before);
}

TEST(TextCache, FindsATextAgainOnlyInTheSameFont) {
  TextCache cache(1 << 20);
  render(cache, kFontA, "Score : ", 100);
  EXPECT_TRUE(cache.Get(kFontA, "Score : ").rendered);
  EXPECT_FALSE(cache.Get(kFontB, "Score : ").rendered);
  EXPECT_FALSE(cache.Get(kFontA, "Score :").rendered);
  EXPECT_EQ(cache.Count(), 3u);
}

TEST(TextCache, DropsTheLeastRecentlyUsedTextsBeyondItsBudget) {
  TextCache cache(3000);
  render(cache, kFontA, "first", 1000);
  render(cache, kFontA, "second", 1000);
  EXPECT_TRUE(cache.Get(kFontA, "first").rendered);  // now the most recently used
  render(cache, kFontA, "third", 1000);
  EXPECT_LE(cache.Bytes(), 3000u);
  EXPECT_TRUE(cache.Get(kFontA, "first").rendered);
  EXPECT_TRUE(cache.Get(kFontA, "third").rendered);
  EXPECT_FALSE(cache.Get(kFontA, "second").rendered) << "the least recently used went first";
}

TEST(TextCache, StaysWithinItsBudgetOverManyChangingTexts) {
  TextCache cache(50'000);
  for (int score = 0; score < 5000; ++score) {
    render(cache, kFontA, std::to_string(score * 50), 300);
    ASSERT_LE(cache.Bytes(), 50'000u) << "after " << score;
  }
  EXPECT_LT(cache.Count(), 200u);
}

}  // namespace
}  // namespace tw::platform
