// SPDX-License-Identifier: GPL-3.0-or-later
// A finished game, lost or won, ends as the main menu ends a game: it cannot be resumed, saved
// or scored again.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/Weapons.h"
#include "play_fixture.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using game::gsBestScores;
using game::gsBriefing;
using game::gsGameOver;
using game::gsPlay;
using game::gsSlots;
namespace vk = platform::vk;

enum class End { Lost, Won };

// Plays the game to its end: the last life lost, or the last level's last ship sunk and the
// celebration over. F3 held meanwhile, when asked, on every frame of the end.
void PlayToTheEnd(PlayTest& t, End end, bool holdF3) {
  auto& g = t.g();
  t.NoSpawns();
  if (holdF3) t.game.Hold(vk::F3);
  if (end == End::Lost) {
    g.Lives = 0;
    g.Missiles = 0;
    t.Frames(1);
  } else {
    t.KeepInvincible();
    g.ShipsToSink = 1;
    t.AddEnemy(400, 300);
    game::FireShot(g, t.cx(), 420, 310, 0, 0, true);
    for (int i = 0; i < 400 && g.GameScreen == gsPlay; ++i) t.Frames(1);
  }
  if (holdF3) t.game.Release(vk::F3);
}

int RowsWithScore(PlayTest& t, int score) {
  const auto& rows = t.game.g().Scores.BestScores;
  return static_cast<int>(std::count_if(rows.begin(), rows.end(),
                                        [&](const auto& row) { return row.BestScore == score; }));
}

class FinishedGame : public testing::TestWithParam<End> {};

TEST_P(FinishedGame, TheSlotsScreenThenLoadsAndPlayStartsTheSlot) {
  PlayTest t(GetParam() == End::Won ? 42 : 3);
  auto& g = t.g();
  PlayToTheEnd(t, GetParam(), false);
  ASSERT_EQ(g.GameScreen, gsGameOver);
  g.Score = 4321;
  t.Frames(1);
  t.game.Hold(vk::Return);
  t.Frames(1);
  t.game.Release(vk::Return);
  ASSERT_EQ(g.GameScreen, gsBestScores);
  ASSERT_EQ(RowsWithScore(t, 4321), 1);

  t.game.ClickAt(80, 350);  // the menu's slots button
  t.Frames(1);
  ASSERT_EQ(g.GameScreen, gsSlots);
  EXPECT_FALSE(g.GameInProgress) << "load mode";
  t.game.ClickAt(420, 320);  // "Jouer"
  EXPECT_EQ(g.GameScreen, gsBriefing) << "the selected slot starts; nothing resumes";
  EXPECT_EQ(g.Level, 1);
  EXPECT_EQ(g.Score, 0);

  // Enter on the slots screen starts a slot too: nothing saves the finished game.
  g.GameScreen = gsSlots;
  const std::string slots = ReadBytes(t.game.data.File("Partie.txt"));
  t.game.Hold(vk::Return);
  t.Frames(1);
  t.game.Release(vk::Return);
  EXPECT_EQ(g.GameScreen, gsBriefing);
  EXPECT_EQ(ReadBytes(t.game.data.File("Partie.txt")), slots);
  EXPECT_EQ(RowsWithScore(t, 4321), 1);
}

// F3 held as the game ends does not carry the finished game to the slots screen, where it could
// be saved and played, and scored, again: the game-over screen comes.
TEST_P(FinishedGame, F3HeldAsItEndsDoesNotOpenTheSlots) {
  PlayTest t(GetParam() == End::Won ? 42 : 3);
  PlayToTheEnd(t, GetParam(), true);
  EXPECT_EQ(t.g().GameScreen, gsGameOver);
}

std::string EndName(const testing::TestParamInfo<End>& end) {
  return end.param == End::Won ? "Won" : "Lost";
}

INSTANTIATE_TEST_SUITE_P(LostAndWon, FinishedGame, testing::Values(End::Lost, End::Won), EndName);

}  // namespace
}  // namespace tw::test
