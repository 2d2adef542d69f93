// SPDX-License-Identifier: GPL-3.0-or-later
// The question the resets ask before they erase the saved games or the best scores: Ctrl on the
// slots screen and the two reset buttons; yes by its button, Enter or the pad's south button,
// no by its button, Escape or the pad's east button; nothing else acts while it shows.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "persist/SauvegardePartie.h"
#include "screens/Question.h"
#include "screens/Variables.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using game::gsBestScores;
using game::gsSlots;
using platform::PadButton;
namespace vk = platform::vk;

// Ctrl and SlotsButton raise the slots question from the slots screen; ScoresButton raises the
// other from the best-scores screen. The test picks screen, wording and file by whether the asker
// is ScoresButton.
enum class Asker { Ctrl, SlotsButton, ScoresButton };
enum class Reply { Enter, Escape, ClickYes, ClickNo, PadSouth, PadEast };

// Lets the game's own reset write a file in a throwaway folder and returns its bytes, so the
// expected text follows ResetSlots instead of being copied here.
std::string DefaultSlots() {
  TempFolder folder;
  persist::SauvegardePartie(folder.File("Partie.txt")).ResetSlots();
  return ReadBytes(folder.File("Partie.txt"));
}

bool SaysYes(Reply r) {
  return r == Reply::Enter || r == Reply::ClickYes || r == Reply::PadSouth;
}

// The asker's screen must already be set, since the clicks go to fixed places. The last frame runs
// after the input, so callers can look at the question straight away.
void Ask(TestGame& game, Asker asker) {
  switch (asker) {
    case Asker::Ctrl:
      game.Hold(vk::Control);
      game.Frames(1);
      game.Release(vk::Control);
      break;
    case Asker::SlotsButton:
      game.ClickAt(633, 10);
      break;
    case Asker::ScoresButton:
      game.ClickAt(633, 251);
      break;
  }
  game.Frames(1);
}

void Pad(TestGame& game, PadButton button, bool down) {
  game.h.PressPad(button, down);
  game.shell->PumpEvents();
}

// Answers as a player does, keeping the key or button that answered held for two more frames.
void Answer(TestGame& game, Reply reply) {
  const auto& buttons = game.f().Question().Buttons();
  // ASSERT_EQ leaves only this helper, not the test that called it; it keeps buttons[0] and
  // buttons[1] within bounds.
  ASSERT_EQ(buttons.size(), 2u);
  auto clickOn = [&](const platform::Rect& r) {
    game.ClickAt((r.left + r.right) / 2, (r.top + r.bottom) / 2);
  };
  switch (reply) {
    case Reply::Enter:
    case Reply::Escape: {
      const int key = reply == Reply::Enter ? vk::Return : vk::Escape;
      game.Hold(key);
      // If the key also reached the screen underneath, Enter would start a game; holding it for
      // these frames gives that time to show.
      game.Frames(2);
      game.Release(key);
      break;
    }
    case Reply::ClickYes:
      clickOn(buttons[0]);
      break;
    case Reply::ClickNo:
      clickOn(buttons[1]);
      break;
    case Reply::PadSouth:
    case Reply::PadEast: {
      const PadButton button = reply == Reply::PadSouth ? PadButton::South : PadButton::East;
      Pad(game, button, true);
      game.Frames(2);
      Pad(game, button, false);
      break;
    }
  }
  game.Frames(1);
}

// Finds the line that begins with Question= and returns what follows those nine characters, or an
// empty string when no line does.
std::string DumpedQuestion(TestGame& game) {
  for (const auto& line : screens::DumpVariables(game.f())) {
    if (line.rfind("Question=", 0) == 0) return line.substr(9);
  }
  return "";
}

struct QuestionCase {
  Asker asker;
  Reply reply;
};

class ResetQuestion : public testing::TestWithParam<QuestionCase> {};

TEST_P(ResetQuestion, ErasesOnlyOnYes) {
  const auto [asker, reply] = GetParam();
  const bool scores = asker == Asker::ScoresButton;
  TestGame game;
  auto& g = game.g();
  auto& f = game.f();
  f.G.Scores.InsertBestScore(500, "bon", "3");
  const std::string slotsPath = game.data.File("Partie.txt");
  const std::string scoresPath = game.data.File("MeilleurScore.txt");
  std::string slots = ReadBytes(slotsPath);
  slots.replace(slots.find("Nouvelle partie"), 15, "ma partie");
  WriteBytes(slotsPath, slots);
  const std::string scoresBefore = ReadBytes(scoresPath);
  g.GameScreen = scores ? gsBestScores : gsSlots;
  game.Frames(1);

  Ask(game, asker);
  ASSERT_TRUE(screens::Asking(f));
  EXPECT_EQ(DumpedQuestion(game), scores ? "Effacer les dix meilleurs scores ?"
                                         : "Effacer les dix parties sauvegardées ?");
  EXPECT_GE(CountColour(game, f.Question().Buttons()[0], platform::color::Lime), 2 * (96 + 28) - 4)
      << "the yes button's lime frame is shown";

  // Nothing else acts while it shows: arrows, a row click, the menu buttons, frames.
  const platform::Surface shown = game.h.LastFrame();
  game.Hold(vk::Down);
  game.Frames(3);
  game.Release(vk::Down);
  game.ClickAt(100, 90);   // row 1
  game.ClickAt(80, 350);   // the menu's slots button
  game.ClickAt(100, 440);  // the menu's best-scores button
  game.Frames(2);
  EXPECT_EQ(g.SlotIndex, 5);
  EXPECT_EQ(g.GameScreen, scores ? gsBestScores : gsSlots);
  EXPECT_TRUE(screens::Asking(f));
  EXPECT_EQ(game.h.LastFrame().pixels, shown.pixels) << "the frame under it stands still";
  EXPECT_EQ(ReadBytes(slotsPath), slots);
  EXPECT_EQ(ReadBytes(scoresPath), scoresBefore);

  Answer(game, reply);
  EXPECT_FALSE(screens::Asking(f));
  EXPECT_FALSE(f.Closed()) << "Escape answers; it does not quit here";
  EXPECT_EQ(g.GameScreen, scores ? gsBestScores : gsSlots)
      << "the Enter or south button that said yes starts no game";
  const bool erased = SaysYes(reply);
  EXPECT_EQ(ReadBytes(slotsPath), erased && !scores ? DefaultSlots() : slots);
  EXPECT_EQ(f.G.Scores.BestScores[0].BestScore, erased && scores ? 0 : 500);
  if (!(erased && scores)) {
    EXPECT_EQ(ReadBytes(scoresPath), scoresBefore);
  }
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

std::vector<QuestionCase> AllCases() {
  std::vector<QuestionCase> cases;
  for (Asker a : {Asker::Ctrl, Asker::SlotsButton, Asker::ScoresButton}) {
    for (Reply r : {Reply::Enter, Reply::Escape, Reply::ClickYes, Reply::ClickNo, Reply::PadSouth,
                    Reply::PadEast}) {
      cases.push_back({a, r});
    }
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(AskersAndReplies, ResetQuestion, testing::ValuesIn(AllCases()));

TEST(ResetQuestion, AHeldCtrlAsksOnceAndAPressAfterTheAnswerAsksAgain) {
  TestGame game;
  game.g().GameScreen = gsSlots;
  game.Frames(1);
  game.Hold(vk::Control);
  game.Frames(2);
  ASSERT_TRUE(screens::Asking(game.f()));
  Answer(game, Reply::Escape);
  // With the three frames Answer runs, Ctrl stays down for eight frames after the reply begins,
  // and none of them may ask again.
  game.Frames(5);
  EXPECT_FALSE(screens::Asking(game.f())) << "the Ctrl that asked is still held";
  game.Release(vk::Control);
  // This frame lets the game see Ctrl up; without it the release and the new press could pass for
  // one long hold.
  game.Frames(1);
  game.Hold(vk::Control);
  game.Frames(1);
  game.Release(vk::Control);
  EXPECT_TRUE(screens::Asking(game.f()));
}

TEST(ResetQuestion, AfterTheAnswerEnterStartsAndSavesAgain) {
  for (const bool saveMode : {false, true}) {
    TestGame game;
    auto& g = game.g();
    g.GameScreen = gsSlots;
    // GameInProgress decides what Enter does on the slots screen: true saves the player's name
    // into the file, false starts a game and shows the briefing.
    g.GameInProgress = saveMode;
    game.Frames(1);
    Ask(game, Asker::Ctrl);
    Answer(game, Reply::Escape);
    game.g().Keys.PlayerName = "plus tard";
    game.Hold(vk::Return);
    game.Frames(1);
    game.Release(vk::Return);
    if (saveMode) {
      EXPECT_NE(ReadBytes(game.data.File("Partie.txt")).find("plus tard"), std::string::npos);
    } else {
      EXPECT_EQ(g.GameScreen, game::gsBriefing);
    }
  }
}

}  // namespace
}  // namespace tw::test
