// SPDX-License-Identifier: GPL-3.0-or-later
// Every screen in both languages: no text overlaps another text or a button, and none crosses
// or runs past a separator (a row of '_').

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "every_screen.h"
#include "platform/text/Language.h"

namespace tw::test {
namespace {

using platform::DrawnText;
using platform::Rect;

bool Meets(const Rect& a, const Rect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool Holds(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
}

// A rule of a table: a separator of '_', or a column's '|', which meet where the grid is drawn.
bool Separator(const DrawnText& t) {
  return t.text.find_first_not_of('_') == std::string::npos;
}
bool ColumnRule(const DrawnText& t) {
  return t.text == "|";
}

std::string Named(const DrawnText& t) {
  std::ostringstream out;
  out << '"' << t.text << "\" at (" << t.ink.left << "," << t.ink.top << ")-(" << t.ink.right << ","
      << t.ink.bottom << ")";
  return out.str();
}

// A text just above a separator is its row's: it stays within the separator's ends.
constexpr int kRowAbove = 24;

void CheckFrame(const ScreenFrame& frame, const char* language) {
  SCOPED_TRACE(std::string(language) + ", " + frame.what);
  std::vector<const DrawnText*> texts, separators;
  for (const DrawnText& t : frame.texts) {
    if (t.ink.Width() <= 0) continue;
    (Separator(t) ? separators : texts).push_back(&t);
  }
  for (size_t i = 0; i < texts.size(); ++i) {
    const DrawnText& a = *texts[i];
    for (size_t j = i + 1; j < texts.size(); ++j) {
      const DrawnText& b = *texts[j];
      // A text drawn twice from one corner is a shadow under its own letters, meant so.
      if (a.x == b.x && a.y == b.y) continue;
      EXPECT_FALSE(Meets(a.ink, b.ink)) << Named(a) << " overlaps " << Named(b);
    }
    for (const Rect& button : frame.buttons) {
      EXPECT_TRUE(!Meets(a.ink, button) || Holds(button, a.ink))
          << Named(a) << " overlaps the button at (" << button.left << "," << button.top << ")";
    }
    for (const DrawnText* s : separators) {
      if (ColumnRule(a)) continue;
      EXPECT_FALSE(Meets(a.ink, s->ink)) << Named(a) << " crosses the separator " << Named(*s);
      const bool rowAbove = a.ink.bottom <= s->ink.top && s->ink.top - a.ink.bottom < kRowAbove &&
                            a.ink.right > s->ink.left && a.ink.left < s->ink.right;
      EXPECT_TRUE(!rowAbove || (a.ink.left >= s->ink.left && a.ink.right <= s->ink.right))
          << Named(a) << " runs past the separator " << Named(*s);
    }
  }
}

TEST(Layout, NoTextOverlapsATextAButtonOrASeparatorOnAnyScreen) {
  for (const auto& [language, name] : {std::pair{platform::Language::French, "French"},
                                       {platform::Language::English, "English"}}) {
    ASSERT_EQ(platform::UseLanguage(language, TW_BUILD_DIR "/locale"), "");
    const std::vector<ScreenFrame> frames = EveryScreensFrames();
    ASSERT_GT(frames.size(), 15u);
    for (const ScreenFrame& frame : frames) {
      ASSERT_FALSE(frame.texts.empty()) << frame.what;
      CheckFrame(frame, name);
    }
  }
  ASSERT_EQ(platform::UseLanguage(platform::Language::French, TW_BUILD_DIR "/locale"), "");
}

}  // namespace
}  // namespace tw::test
