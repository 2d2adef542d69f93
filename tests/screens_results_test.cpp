// SPDX-License-Identifier: GPL-3.0-or-later
// The game-over screen with its name entry, and the best-scores screen.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "hang_guard.h"
#include "screens/Question.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using game::gsBestScores;
using game::gsGameOver;
using game::gsMainMenu;

// A table whose tenth row holds 100 points.
void FillTable(TestGame& game) {
  // Scores go in from highest to lowest, 1000, 900 and so on, so each lands below the one before;
  // i = 9 gives 1000 - 900 = 100.
  for (int i = 0; i < 10; ++i) game.g().Scores.InsertBestScore(1000 - 100 * i, "ancien", "4");
  // A failed ASSERT leaves only this helper: the calling test still runs on, with the failure
  // recorded.
  ASSERT_EQ(game.g().Scores.BestScores[9].BestScore, 100);
}

// Sets the state directly and runs no frame, so the screen first acts on it in the caller's next
// Frames or Press.
void GameOver(TestGame& game, int score) {
  game.g().GameScreen = gsGameOver;
  game.g().Score = score;
  game.g().Level = 12;
}

// The key stays down for all `frames`, and no frame runs after the release. More than one frame
// therefore tests a held key, not repeated presses.
void Press(TestGame& game, int key, int frames = 1) {
  game.Hold(key);
  game.Frames(frames);
  game.Release(key);
}

struct ThresholdCase {
  int score;
  int key;
  uint8_t screenAfter;
};

TEST(GameOver, TheTenthScoreIsTheThreshold) {
  const ThresholdCase cases[] = {
      {100, platform::vk::Return, gsBestScores},  // equal qualifies
      {100, platform::vk::F2, gsGameOver},        // and F2 then does nothing
      {99, platform::vk::Return, gsGameOver},     // one below: Enter does nothing
      {99, platform::vk::F2, gsMainMenu},
  };
  for (const ThresholdCase& c : cases) {
    // A fresh game for each case, since Enter at 100 points changes both the table and the screen.
    TestGame game;
    FillTable(game);
    GameOver(game, c.score);
    Press(game, c.key);
    EXPECT_EQ(game.g().GameScreen, c.screenAfter) << c.score << " key " << c.key;
  }
}

TEST(GameOver, EnterRecordsTheCappedNameOnce) {
  TestGame game;
  game.g().Keys.PlayerName = "capitaine nemo du";  // 17 characters, typed on the menu
  GameOver(game, 0);                               // a fresh table takes even 0
  // One frame without a key is enough to cut the name from 17 characters to 16.
  game.Frames(1);
  EXPECT_EQ(game.g().Keys.PlayerName, "capitaine nemo d");
  Press(game, 'Z');
  EXPECT_EQ(game.g().Keys.PlayerName, "capitaine nemo d") << "16 characters at most";
  // Three frames with Enter held: a second recording would put the name in row 1 too, where "Vide"
  // is expected.
  Press(game, platform::vk::Return, 3);
  const auto& scores = game.g().Scores;
  EXPECT_EQ(game.g().GameScreen, gsBestScores);
  EXPECT_EQ(scores.LastRank, 0);
  EXPECT_EQ(scores.BestScores[0].BestName, "capitaine nemo d");
  EXPECT_EQ(scores.BestScores[0].BestLevel, "12");
  EXPECT_EQ(scores.BestScores[1].BestName, "Vide") << "recorded once";
  // 25 bytes are the first record: 16 + 2 for the name, 1 + 2 for the score, 2 + 2 for the level,
  // each line ending in CR LF.
  EXPECT_EQ(ReadBytes(game.data.File("MeilleurScore.txt")).substr(0, 25),
            "capitaine nemo d\r\n0\r\n12\r\n");
}

TEST(GameOver, AFailedWriteIsShownOnceAndTheTableKeepsTheRow) {
  TestGame game;
  const std::string path = game.data.File("MeilleurScore.txt");
  const std::string before = ReadBytes(path);
  // Blocked after `before` is read and before Enter, so the write that fails is the one recording
  // this score.
  BlockWrites(path);
  game.g().Keys.PlayerName = "marin";
  GameOver(game, 300);
  Press(game, platform::vk::Return, 5);
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "Accès au fichier refusé");
  EXPECT_EQ(game.g().GameScreen, gsBestScores);
  // The row stays in memory although the file, compared below, keeps its old bytes.
  EXPECT_EQ(game.g().Scores.BestScores[0].BestName, "marin");
  EXPECT_EQ(game.g().Scores.BestScores[1].BestName, "Vide") << "a held Enter records it once";
  EXPECT_EQ(ReadBytes(path), before);
}

struct ResetClick {
  int x, y;
  bool resets;
  uint8_t screenAfter;
};

TEST(BestScores, ResetButtonAndTheHelpAreaThatWins) {
  // The first two points are inside the button, near opposite corners. x = 632 is one pixel left
  // of it, and y = 300, one below the second point, opens the help instead.
  const ResetClick cases[] = {
      {633, 251, true, gsBestScores},
      {757, 299, true, gsBestScores},
      {632, 251, false, gsBestScores},
      {720, 300, false, game::gsHelp},
  };
  for (const ResetClick& c : cases) {
    TestGame game;
    game.g().Scores.InsertBestScore(500, "bon", "3");
    game.g().GameScreen = gsBestScores;
    game.Frames(1);
    game.ClickAt(c.x, c.y);
    game.Frames(1);
    EXPECT_EQ(screens::Asking(game.f()), c.resets) << c.x << "," << c.y;
    // The click only asks: the table is reset once Enter answers the question.
    if (c.resets) {
      game.Hold(platform::vk::Return);  // yes
      game.Frames(1);
      game.Release(platform::vk::Return);
    }
    EXPECT_EQ(game.g().GameScreen, c.screenAfter) << c.x << "," << c.y;
    // Without a reset, the 500 points inserted above remain in row 0, which is also the last rank.
    EXPECT_EQ(game.g().Scores.BestScores[0].BestScore, c.resets ? 0 : 500) << c.x << "," << c.y;
    EXPECT_EQ(game.g().Scores.LastRank, c.resets ? -1 : 0) << c.x << "," << c.y;
  }
}

TEST(BestScores, BestRowRedLastInsertedLime) {
  TestGame game;
  game.g().GameScreen = gsBestScores;
  auto frameWith = [&](int lastRank) {
    game.g().Scores.LastRank = lastRank;
    game.Frames(1);
    return game.h.LastFrame().pixels;
  };
  EXPECT_EQ(frameWith(0), frameWith(-1)) << "start-up and reset look the same";
  EXPECT_EQ(frameWith(42), frameWith(-1)) << "a rank outside the table marks no row";

  // Rows are 21 pixels apart and 16 high, so row 9 covers y from 269 up to, but not including,
  // 285.
  const platform::Rect row9{230, 80 + 21 * 9, 560, 80 + 21 * 9 + 16};
  const platform::Rect row0{230, 80, 560, 96};
  frameWith(-1);
  // Lime already found in this area with no row marked; the check below counts only what the mark
  // adds.
  const int limeBefore = CountColour(game, row9, platform::color::Lime);
  const int redRow0 = CountColour(game, row0, platform::color::Red);
  frameWith(9);
  EXPECT_GT(CountColour(game, row9, platform::color::Lime), limeBefore + 20);
  EXPECT_EQ(CountColour(game, row0, platform::color::Red), redRow0);
  game.g().Scores.LastRank = -1;
  // With name and level emptied, red must drop by more than 10 pixels, which shows that those
  // texts were drawn in red.
  game.g().Scores.BestScores[0].BestName = "";
  game.g().Scores.BestScores[0].BestLevel = "";
  game.Frames(1);
  EXPECT_LT(CountColour(game, row0, platform::color::Red) + 10, redRow0) << "row 0 is red";
}

TEST(BestScores, AHugeNameDoesNotStallTheFrame) {
  TestGame game;
  game.g().Scores.BestScores[3].BestName = std::string(1 << 20, 'w');
  game.g().GameScreen = gsBestScores;
  // Fitted one character at a time, a megabyte-long name would take hours.
  EndsAtAll("five frames with a huge name", [&] { game.Frames(5); });
}

}  // namespace
}  // namespace tw::test
