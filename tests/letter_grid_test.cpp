// SPDX-License-Identifier: GPL-3.0-or-later
// The letter grid of the game-over name and the slots title: its cells are the keyboard's
// characters, a push moves its pick and stops at the edges, the pad alone types a name into
// the best scores and a title into a slot, a click on a cell uses it, the keyboard types as
// before, and a run typed with the grid plays again to the same end.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "TestGame.h"
#include "game/GameStart.h"
#include "recorded_game.h"
#include "runs/ReplayRun.h"
#include "screens/LetterGridEntry.h"
#include "screens/Variables.h"

namespace tw::test {
namespace {

using game::gsBestScores;
using game::gsGameOver;
using game::gsPlay;
using game::gsSlots;
using platform::PadAxis;
using platform::PadButton;
using shell::GridCell;
using shell::GridPlace;
namespace vk = platform::vk;

const int kErase = shell::GridCellCount() - 2;
const int kConfirm = shell::GridCellCount() - 1;

int CellOf(char character) {
  return static_cast<int>(persist::kTypedCharacters.find(character));
}

// One press and release of a pad button, a frame each.
void Pad(TestGame& t, PadButton button) {
  t.h.PressPad(button, true);
  t.Frames(1);
  t.h.PressPad(button, false);
  t.Frames(1);
}

void GameOverFor(TestGame& t, int score = 0) {
  t.g().GameScreen = gsGameOver;
  t.g().Score = score;
  t.g().Level = 12;
  t.Frames(1);
}

// A quick game under way, then the back button of the pad: the slots screen saves it.
void SaveScreen(TestGame& t) {
  t.StartGame(game::QuickStart);
  t.Ms(3600);
  ASSERT_EQ(t.g().GameScreen, gsPlay);
  Pad(t, PadButton::Back);
  ASSERT_EQ(t.g().GameScreen, gsSlots);
}

void ClickCell(TestGame& t, GridPlace place, int cell) {
  const shell::Zone zone = shell::GridCellZone(place, cell);
  t.ClickAt((zone.xMin + zone.xMax) / 2, (zone.yMin + zone.yMax) / 2);
  t.Frames(1);
}

void ClickZone(TestGame& t, const shell::Zone& zone) {
  t.ClickAt((zone.xMin + zone.xMax) / 2, (zone.yMin + zone.yMax) / 2);
  t.Frames(1);
}

bool Shown(TestGame& t) {
  return screens::LetterGridShown(t.f());
}

int Pick(TestGame& t) {
  return t.f().Grid.pick;
}

std::string SlotTitle(TestGame& t) {
  t.g().Slots.ReadSlotsFileOrDefaults();
  return t.g().Slots.Text(t.g().SlotIndex, persist::LineOf(&persist::SavedGame::Title));
}

TEST(LetterGrid, HoldsWhatTheKeysTypeThenEraseAndConfirm) {
  // What the keyboard types, key by key.
  std::string typed;
  for (size_t key = 0; key < platform::KeyReadings{}.size(); ++key) {
    persist::TypedTexts texts;
    platform::KeyReadings keys{};
    keys[key] = {true, 1};
    typed += persist::ReadTypedKey(texts, keys, 0).text;
  }
  std::string cells;
  for (int cell = 0; cell < kErase; ++cell) {
    ASSERT_EQ(shell::GridCellAt(cell).kind, GridCell::Character) << cell;
    cells += shell::GridCellAt(cell).character;
  }
  std::sort(typed.begin(), typed.end());
  std::sort(cells.begin(), cells.end());
  EXPECT_EQ(cells, typed);
  EXPECT_EQ(shell::GridCellAt(kErase).kind, GridCell::Erase);
  EXPECT_EQ(shell::GridCellAt(kConfirm).kind, GridCell::Confirm);
}

TEST(LetterGrid, APushMovesOneCellAndStopsAtTheEdges) {
  // Three full rows: the letters' two, then the digits, Space, erase and OK.
  ASSERT_EQ(shell::GridCellCount(), 3 * shell::kGridColumns);
  struct Case {
    int from, dx, dy, to;
  };
  const Case kCases[] = {
      {0, -1, 0, 0},   {0, 0, -1, 0},   {0, 1, 0, 1},    {0, 0, 1, 13},   {12, 1, 0, 12},
      {12, 0, -1, 12}, {12, -1, 0, 11}, {12, 0, 1, 25},  {13, -1, 0, 13}, {25, 1, 0, 25},
      {26, 0, 1, 26},  {26, -1, 0, 26}, {26, 0, -1, 13}, {38, 1, 0, 38},  {38, 0, 1, 38},
      {38, -1, 0, 37}, {38, 0, -1, 25},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(shell::GridMove(c.from, c.dx, c.dy), c.to)
        << "from " << c.from << " by " << c.dx << ", " << c.dy;
  }
}

TEST(LetterGrid, ACellIsFoundUnderItsPixelsOnly) {
  constexpr GridPlace kPlace{100, 200};  // cells of 30 x 23: the grid covers 100..489, 200..268
  struct Case {
    int x, y, cell;  // -1: none
  };
  const Case kCases[] = {
      {100, 200, 0},  {129, 222, 0},  {130, 200, 1}, {100, 223, 13}, {489, 268, kConfirm},
      {490, 268, -1}, {489, 269, -1}, {99, 200, -1}, {100, 199, -1},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(shell::GridCellUnder(kPlace, c.x, c.y).value_or(-1), c.cell) << c.x << ", " << c.y;
  }
}

TEST(LetterGrid, ThePadAloneEntersANameInTheBestScores) {
  TestGame t;
  GameOverFor(t);
  EXPECT_FALSE(Shown(t));
  Pad(t, PadButton::South);
  EXPECT_FALSE(Shown(t)) << "south clicks until the grid is called up";
  Pad(t, PadButton::DpRight);
  ASSERT_TRUE(Shown(t));
  EXPECT_EQ(Pick(t), 0) << "the first push calls the grid up on its first cell";
  Pad(t, PadButton::DpRight);
  Pad(t, PadButton::South);
  Pad(t, PadButton::DpDown);
  Pad(t, PadButton::South);
  EXPECT_EQ(t.g().Keys.PlayerName, "bo");
  Pad(t, PadButton::East);
  EXPECT_EQ(t.g().Keys.PlayerName, "b") << "east erases as Backspace does";
  Pad(t, PadButton::DpDown);
  Pad(t, PadButton::South);
  EXPECT_EQ(t.g().Keys.PlayerName, "b1");
  for (int k = 0; k < shell::kGridColumns; ++k) Pad(t, PadButton::DpRight);
  EXPECT_EQ(Pick(t), kConfirm);
  Pad(t, PadButton::South);
  EXPECT_EQ(t.g().GameScreen, gsBestScores);
  EXPECT_EQ(t.g().Scores.BestScores[0].BestName, "b1");
  EXPECT_EQ(t.g().Scores.BestScores[1].BestName, "Vide") << "recorded once";
}

TEST(LetterGrid, TheNameKeepsTheKeyboardsLimit) {
  TestGame t;
  t.g().Keys.PlayerName = "abcdefghijklmnop";  // 16 characters, the most a name holds
  GameOverFor(t);
  Pad(t, PadButton::DpRight);
  Pad(t, PadButton::South);
  ClickCell(t, screens::kGameOverGrid, CellOf('z'));
  EXPECT_EQ(t.g().Keys.PlayerName, "abcdefghijklmnop");
  ClickCell(t, screens::kGameOverGrid, kErase);
  EXPECT_EQ(t.g().Keys.PlayerName, "abcdefghijklmno");
}

// The d-pad and the stick held move the pick as often as a letter key held types.
TEST(LetterGrid, AHeldPushRepeatsAsAHeldKeyTypes) {
  constexpr int kHeldMs = 1200;
  TestGame keyboard;
  GameOverFor(keyboard);
  keyboard.Hold('A');
  keyboard.Ms(kHeldMs);
  keyboard.Release('A');
  const int typed = static_cast<int>(keyboard.g().Keys.PlayerName.size());
  ASSERT_GT(typed, 2) << "the key repeated";
  ASSERT_LT(typed, shell::kGridColumns) << "the pick does not reach the edge";
  for (const bool stick : {false, true}) {
    TestGame t;
    GameOverFor(t);
    Pad(t, PadButton::DpRight);
    ASSERT_TRUE(Shown(t));
    if (stick) {
      t.h.TiltPad(PadAxis::LeftX, 32767);
    } else {
      t.h.PressPad(PadButton::DpRight, true);
    }
    t.Ms(kHeldMs);
    EXPECT_EQ(Pick(t), typed) << (stick ? "the stick" : "the d-pad");
  }
}

TEST(LetterGrid, TheKeyboardTypesAsBeforeWhileTheGridShows) {
  TestGame t;
  GameOverFor(t);
  t.Hold('Z');
  t.Frames(1);
  t.Release('Z');
  t.Frames(1);
  EXPECT_FALSE(Shown(t)) << "typing calls no grid up";
  Pad(t, PadButton::DpRight);
  Pad(t, PadButton::DpRight);
  ASSERT_EQ(Pick(t), 1);
  for (const int key : {int{'Y'}, vk::Right, vk::Down, vk::Back}) {
    t.Hold(key);
    t.Frames(1);
    t.Release(key);
    t.Frames(1);
  }
  EXPECT_EQ(t.g().Keys.PlayerName, "z");
  EXPECT_EQ(Pick(t), 1) << "the arrows are not the grid's";
  t.Hold(vk::Return);
  t.Frames(1);
  EXPECT_EQ(t.g().GameScreen, gsBestScores);
  EXPECT_EQ(t.g().Scores.BestScores[0].BestName, "z");
}

TEST(LetterGrid, AClickOnTheNameCallsTheGridUpAndOnACellUsesIt) {
  TestGame t;
  GameOverFor(t);
  ClickCell(t, screens::kGameOverGrid, CellOf('k'));
  EXPECT_FALSE(Shown(t));
  EXPECT_EQ(t.g().Keys.PlayerName, "") << "a hidden grid takes no click";
  ClickZone(t, screens::kGameOverNameLine);
  ASSERT_TRUE(Shown(t));
  ClickCell(t, screens::kGameOverGrid, CellOf('k'));
  EXPECT_EQ(Pick(t), CellOf('k')) << "the pick follows the click";
  ClickCell(t, screens::kGameOverGrid, CellOf(' '));
  ClickCell(t, screens::kGameOverGrid, CellOf('7'));
  ClickCell(t, screens::kGameOverGrid, kErase);
  EXPECT_EQ(t.g().Keys.PlayerName, "k ");
  ClickCell(t, screens::kGameOverGrid, kConfirm);
  EXPECT_EQ(t.g().GameScreen, gsBestScores);
  EXPECT_EQ(t.g().Scores.BestScores[0].BestName, "k ");
}

// The mouse stops where its pointer still fits on the screen: each grid lies within reach.
TEST(LetterGrid, EveryCellOfBothScreensTakesAClick) {
  TestGame over;
  GameOverFor(over);
  ClickZone(over, screens::kGameOverNameLine);
  TestGame slots;
  SaveScreen(slots);
  ClickZone(slots, screens::kSlotsTitleColumn);
  for (auto [game, place] :
       {std::pair{&over, screens::kGameOverGrid}, std::pair{&slots, screens::kSlotsGrid}}) {
    ASSERT_TRUE(Shown(*game));
    for (int cell = 0; cell < kConfirm; ++cell) {
      ClickCell(*game, place, cell);
      EXPECT_EQ(Pick(*game), cell);
    }
  }
}

TEST(LetterGrid, TheGridsOkSavesTheRunningGameUnderItsTitle) {
  TestGame t;
  SaveScreen(t);
  t.g().Keys.PlayerName.clear();
  Pad(t, PadButton::DpDown);
  Pad(t, PadButton::DpDown);
  Pad(t, PadButton::South);  // 'n'
  for (int k = 0; k < shell::kGridColumns; ++k) Pad(t, PadButton::DpDown);
  for (int k = 0; k < shell::kGridColumns; ++k) Pad(t, PadButton::DpRight);
  Pad(t, PadButton::South);
  EXPECT_EQ(SlotTitle(t), "n");
  ClickCell(t, screens::kSlotsGrid, CellOf('e'));
  ClickCell(t, screens::kSlotsGrid, kConfirm);
  EXPECT_EQ(SlotTitle(t), "ne");
  EXPECT_EQ(t.g().GameScreen, gsSlots);
}

TEST(LetterGrid, EachScreenOpensWithItsGridHidden) {
  TestGame t;
  SaveScreen(t);
  Pad(t, PadButton::DpDown);
  Pad(t, PadButton::DpDown);
  ASSERT_EQ(Pick(t), shell::kGridColumns);
  ClickZone(t, screens::kSlotsTitleColumn);  // a click on a title selects its row only
  EXPECT_EQ(Pick(t), shell::kGridColumns);
  const auto dumped = screens::DumpVariables(t.f());
  EXPECT_NE(std::find(dumped.begin(), dumped.end(), "LetterGrid=n"), dumped.end());
  t.ClickAt(440, 320);  // Play: back to the game
  t.Frames(1);
  ASSERT_EQ(t.g().GameScreen, gsPlay);
  Pad(t, PadButton::Back);
  ASSERT_EQ(t.g().GameScreen, gsSlots);
  EXPECT_FALSE(Shown(t));
  Pad(t, PadButton::DpDown);
  EXPECT_EQ(Pick(t), 0);
}

TEST(LetterGrid, AStickLeantAsTheGameEndsTypesNothingUntilLeantAgain) {
  TestGame t;
  t.StartGame(game::QuickStart);
  t.Ms(3600);
  t.h.TiltPad(PadAxis::LeftX, 32767);  // steering the submarine
  t.g().Lives = 0;
  t.g().Health = 0;
  t.Ms(1300);
  ASSERT_EQ(t.g().GameScreen, gsGameOver);
  t.Ms(1000);
  EXPECT_FALSE(Shown(t));
  t.h.TiltPad(PadAxis::LeftX, 0);
  t.Frames(1);
  t.h.TiltPad(PadAxis::LeftX, 32767);
  t.Frames(1);
  EXPECT_TRUE(Shown(t));
}

// The grid is not part of a run's start: every screen opens with it hidden. A grid left shown
// by the game before must not change what the pad types in the next one's run.
TEST(LetterGrid, ARunTypedWithTheGridPlaysAgainToTheSameEnd) {
  TempFolder first, second;
  TestGame t;
  t.recording->RecordTo({first.path().string() + "/", "0.1.0"});
  t.ClickAt(420, 320);  // the menu's Play
  t.Ms(3600);
  t.g().Lives = 0;
  t.g().Health = 0;
  t.Ms(1300);
  ASSERT_EQ(t.g().GameScreen, gsGameOver);
  Pad(t, PadButton::DpRight);
  Pad(t, PadButton::DpRight);
  Pad(t, PadButton::DpRight);
  ASSERT_EQ(Pick(t), 2);
  Pad(t, PadButton::Start);
  ASSERT_EQ(t.g().GameScreen, gsBestScores);
  t.ClickAt(680, 400);  // Back to the menu

  t.recording->RecordTo({second.path().string() + "/", "0.1.0"});
  t.ClickAt(420, 320);
  t.Ms(3600);
  Pad(t, PadButton::Back);
  ASSERT_EQ(t.g().GameScreen, gsSlots);
  Pad(t, PadButton::DpRight);
  Pad(t, PadButton::South);
  ASSERT_EQ(t.g().Keys.PlayerName, "a");
  Pad(t, PadButton::Start);  // saved
  t.ClickAt(440, 320);       // back to the game
  t.Frames(1);
  t.Hold(vk::F2);
  t.Frames(2);
  const auto runs = RunsIn(second.path().string());
  ASSERT_EQ(runs.size(), 1u);
  std::ifstream in(second.File(runs[0]), std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
  const auto read = runs::DecodeReplay(bytes, "0.1.0");
  ASSERT_TRUE(read.ok) << read.error;

  TestGame viewer(1, false);
  runs::ReplayRun replay(read.run, viewer.h.platform(), *viewer.fonts,
                         viewer.data.path().string() + "/");
  ASSERT_TRUE(replay.Start()) << replay.Problem();
  while (replay.PlayFrame() == runs::ReplayRun::Status::Playing) {
  }
  EXPECT_EQ(replay.Current(), runs::ReplayRun::Status::Matched) << replay.Problem();
  EXPECT_EQ(replay.Shell().Form().G.Keys.PlayerName, "a");
}

}  // namespace
}  // namespace tw::test
