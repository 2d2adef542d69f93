// SPDX-License-Identifier: GPL-3.0-or-later
// Typing a title or a name can be seen: a caret blinks where the next letter goes; and a title
// or a name never draws over the column after it, though the file keeps it whole.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "TestGame.h"
#include "persist/Read_key.h"
#include "persist/SauvegardePartie.h"
#include "platform/text/Text.h"

namespace tw::test {
namespace {

using platform::DrawnText;

// The texts of the next frame.
std::vector<DrawnText> NextFrameTexts(TestGame& game) {
  std::vector<DrawnText> drawn;
  game.fonts->RecordDrawnTexts(&drawn);
  game.Frames(1);
  game.fonts->RecordDrawnTexts(nullptr);
  return drawn;
}

std::optional<DrawnText> Find(const std::vector<DrawnText>& texts, int y, const std::string& text) {
  const auto found = std::find_if(texts.begin(), texts.end(),
                                  [&](const DrawnText& t) { return t.y == y && t.text == text; });
  if (found == texts.end()) return std::nullopt;
  return *found;
}

// Types one letter as a player does: held for a frame, then let go.
void Type(TestGame& game, char upper) {
  game.Hold(upper);
  game.Frames(1);
  game.Release(upper);
}

struct CaretCase {
  const char* what;
  game::TGameScreen screen;
  int y;  // the row of the typed text
};

// The caret stands right after the text, shows for a repeat delay and hides for the next.
TEST(TypedText, ACaretBlinksWhereTheNextLetterGoes) {
  const CaretCase cases[] = {
      {"game over, name entry", game::gsGameOver, 480},
      {"slots, save mode, selected row", game::gsSlots, 80 + 22 * 5},
  };
  for (const CaretCase& c : cases) {
    TestGame game;
    auto& g = game.g();
    g.GameScreen = c.screen;
    g.GameInProgress = true;
    g.SlotIndex = 5;
    game.g().Keys.PlayerName = "ab";
    game.Frames(1);  // the screen opens before the letter is pressed
    Type(game, 'C');
    ASSERT_EQ(game.g().Keys.PlayerName, "abc") << c.what;
    int shown = 0, hidden = 0;
    for (int frame = 0; frame < 80; ++frame) {
      const bool on = game.h.Now() / persist::kRepeatDelay % 2 == 0;
      const auto texts = NextFrameTexts(game);
      const auto name = Find(texts, c.y, "abc");
      ASSERT_TRUE(name) << c.what;
      const auto caret = Find(texts, c.y, "|");
      EXPECT_EQ(caret.has_value(), on) << c.what << " at " << game.h.Now();
      if (caret) {
        EXPECT_EQ(caret->x, name->x + name->width) << c.what;
      }
      (caret ? shown : hidden)++;
    }
    EXPECT_GT(shown, 20) << c.what;
    EXPECT_GT(hidden, 20) << c.what;
  }
}

std::string SlotsPath(TestGame& game) {
  return game.data.File("Partie.txt");
}

// A title far wider than its cell: 60 letters, about 600 pixels.
const std::string kLongTitle(60, 'w');

// Stored titles show their start, the one being typed its end; either way the cell's text
// stays left of the difficulty column (from x 310) and right of the number (to x 83).
TEST(TypedText, TitlesStayInTheirColumnAndWholeInTheFile) {
  TestGame game;
  {
    persist::SauvegardePartie slots(SlotsPath(game));
    slots.ReadSlotsFile();
    slots.Slots[2][persist::LineOf(&persist::SavedGame::Title)] = kLongTitle + "a";
    slots.Slots[5][persist::LineOf(&persist::SavedGame::Title)] = kLongTitle + "a";
    slots.WriteSlotsFile();
  }
  auto& g = game.g();
  g.GameScreen = game::gsSlots;
  g.SlotIndex = 5;
  const auto inColumn = [](const DrawnText& t) { return t.x > 83 && t.x + t.width < 310; };

  const auto load = NextFrameTexts(game);
  for (int row : {2, 5}) {
    const int y = row == 5 ? 80 + 22 * row : 85 + 22 * row;
    const auto title = std::find_if(load.begin(), load.end(), [&](const DrawnText& t) {
      return t.y == y && t.text.starts_with("www");
    });
    ASSERT_NE(title, load.end()) << "row " << row;
    EXPECT_TRUE(kLongTitle.starts_with(title->text)) << "the start of a stored title";
    EXPECT_TRUE(inColumn(*title)) << "row " << row << ": " << title->x << " + " << title->width;
  }

  g.GameInProgress = true;
  game.g().Keys.PlayerName = kLongTitle;
  Type(game, 'Z');
  const auto save = NextFrameTexts(game);
  const auto typed = std::find_if(save.begin(), save.end(), [&](const DrawnText& t) {
    return t.y == 80 + 22 * 5 && t.text.ends_with("wz");
  });
  ASSERT_NE(typed, save.end()) << "the typed title shows its last letters";
  EXPECT_LT(typed->text.size(), kLongTitle.size());
  EXPECT_TRUE(inColumn(*typed)) << typed->x << " + " << typed->width;

  game.Hold(platform::vk::Return);
  game.Frames(1);
  game.Release(platform::vk::Return);
  persist::SauvegardePartie saved(SlotsPath(game));
  saved.ReadSlotsFile();
  EXPECT_EQ(saved.Slots[5][persist::LineOf(&persist::SavedGame::Title)], kLongTitle + "z")
      << "the whole title";
  EXPECT_EQ(saved.Slots[2][persist::LineOf(&persist::SavedGame::Title)], kLongTitle + "a");
}

// The best scores' names stand between the screen's left and the rule at x 350.
TEST(TypedText, BestScoresNamesStayLeftOfTheirRule) {
  TestGame game;
  game.g().Scores.BestScores[3].BestName = "wwwwwwwwwwwwwwww";  // the longest a name can be
  game.g().GameScreen = game::gsBestScores;
  const auto texts = NextFrameTexts(game);
  const auto name = std::find_if(texts.begin(), texts.end(), [](const DrawnText& t) {
    return t.y == 80 + 21 * 3 && t.text.starts_with("www");
  });
  ASSERT_NE(name, texts.end());
  EXPECT_LT(name->x + name->width, 350);
  EXPECT_GT(name->x + name->width / 2, 270) << "still centred on its column";
}

}  // namespace
}  // namespace tw::test
