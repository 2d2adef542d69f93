// SPDX-License-Identifier: GPL-3.0-or-later
// The game-slots screen: selection, load and save, reset, and a damaged or missing file.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "TestGame.h"
#include "hang_guard.h"
#include "normal_user.h"
#include "persist/SauvegardePartie.h"
#include "screens/Question.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using game::gsBriefing;
using game::gsPlay;
using game::gsSlots;

// Drives the slots screen through a whole TestGame: a test sets up Partie.txt, shows gsSlots,
// sends keys or clicks, then checks the game state, the file's bytes and the message boxes. Press
// runs the given number of frames with the key held and releases it without running another, so
// that count decides how often a held key can act. Enter loads the selected slot when no game is
// in progress and saves into it when one is. The file holds ten blocks of 27 lines, one block per
// slot, and SetLine changes a single line of it.
void Press(TestGame& game, int key, int frames = 1) {
  game.Hold(key);
  game.Frames(frames);
  game.Release(key);
}

std::string SlotsPath(TestGame& game) {
  return game.data.File("Partie.txt");
}

// Has a fresh SauvegardePartie write its defaults in a separate folder and returns the bytes.
// Tests that compare with this show that the screen wrote the same defaults, not what those
// defaults are.
std::string DefaultsFile() {
  TempFolder folder;
  persist::SauvegardePartie(folder.File("Partie.txt")).ResetSlots();
  return ReadBytes(folder.File("Partie.txt"));
}

// Replaces line `line` (counted from 1) of the slots file.
void SetLine(TestGame& game, int line, const std::string& text) {
  std::string bytes = ReadBytes(SlotsPath(game));
  size_t start = 0;
  for (int i = 1; i < line; ++i) start = bytes.find("\r\n", start) + 2;
  // Only the text before the CRLF is replaced, so the new text may have any length and the later
  // lines keep their numbers.
  bytes.replace(start, bytes.find("\r\n", start) - start, text);
  WriteBytes(SlotsPath(game), bytes);
}

TEST(Slots, ArrowsWrapAround) {
  const std::tuple<int, int, int> cases[] = {
      {0, platform::vk::Up, 9}, {9, platform::vk::Down, 0}, {4, platform::vk::Up, 3}};
  for (const auto& [from, key, to] : cases) {
    TestGame game;
    game.g().GameScreen = gsSlots;
    game.g().SlotIndex = from;
    // The clock counts microseconds, so the 100 ms pause shows as a difference of at least 100000.
    const uint64_t before = game.h.Micros();
    Press(game, key);
    EXPECT_EQ(game.g().SlotIndex, to) << from;
    EXPECT_GE(game.h.Micros() - before, 100000u) << "a 100 ms pause after each step";
  }
}

// A new game starts with slot index 5 selected, so an expected 5 here means that the click hit no
// row. The cases sit on the edges: x counts from 76 to 749, y 106 is still the first row and 107
// the second, and y 305 is below the last.
TEST(Slots, RowClicks) {
  const std::tuple<int, int, int> cases[] = {
      {100, 85, 0},  {100, 106, 0}, {100, 107, 1}, {100, 239, 6}, {100, 240, 7},
      {100, 261, 5}, {100, 283, 5}, {100, 304, 9}, {75, 150, 5},  {76, 150, 2},
      {749, 150, 2}, {750, 150, 5}, {100, 305, 5}};
  for (const auto& [x, y, slot] : cases) {
    TestGame game;
    game.g().GameScreen = gsSlots;
    game.Frames(1);
    game.ClickAt(x, y);
    EXPECT_EQ(game.g().SlotIndex, slot) << x << "," << y;
    // A click on a row only selects it; starting the game takes Enter or the play button.
    EXPECT_EQ(game.g().GameScreen, gsSlots);
  }
}

TEST(Slots, PlayButtonSelectsThenStartsTheSlot) {
  TestGame game;
  game.g().GameScreen = gsSlots;
  game.Frames(1);
  // The selection has to happen before the start: in the other order the game would start from
  // slot index 5, selected until then, and not from the tenth slot checked below.
  game.ClickAt(450, 300);  // row 10 and the play button at once
  const auto& g = game.g();
  EXPECT_EQ(g.SlotIndex, 9);
  EXPECT_EQ(g.GameScreen, gsBriefing);
  EXPECT_EQ(g.DifficultyName, "Difficile");
  EXPECT_EQ(g.Lives, 2);
  EXPECT_EQ(g.Money, 0);
  EXPECT_FALSE(g.FireDown);
}

TEST(Slots, EnterStartsTheStoredGameInLoadMode) {
  TestGame game;
  const int block = 27 * 2;            // slot 3
  SetLine(game, block + 2, "17");      // level
  SetLine(game, block + 4, "777");     // money
  SetLine(game, block + 16, "1");      // model
  SetLine(game, block + 18, "Perso");  // difficulty
  SetLine(game, block + 19, "True");   // FireDown
  // The two flags get opposite values, so reading one from the other's line would show.
  SetLine(game, block + 20, "False");  // OwnsDown
  game.g().GameScreen = gsSlots;
  game.g().SlotIndex = 2;
  Press(game, platform::vk::Return, 3);
  const auto& g = game.g();
  EXPECT_EQ(g.Level, 17);
  EXPECT_EQ(g.Money, 777);
  EXPECT_EQ(g.SubModel, 1);
  EXPECT_EQ(g.DifficultyName, "Perso");
  EXPECT_TRUE(g.FireDown);
  EXPECT_FALSE(g.OwnsDown);
  EXPECT_TRUE(game.h.messageBoxes.empty());
}

TEST(Slots, SaveModeStoresTheRunningGameAndStays) {
  TestGame game;
  SetLine(game, 27 * 4 + 1, "cinq");  // column 0 of slot 5 is never written by a save
  auto& g = game.g();
  g.GameScreen = gsSlots;
  g.GameInProgress = true;
  g.SlotIndex = 4;
  g.Level = 9;
  g.Score = 1234;
  g.Money = 56;
  g.Lives = 1;
  g.SubModel = 2;
  g.FireQuad = g.OwnsQuad = true;
  g.DifficultyName = "Moyen";
  game.g().Keys.PlayerName = "";
  game.Frames(1);  // the screen opens before the letter goes down
  Press(game, 'K');
  Press(game, platform::vk::Return, 3);
  EXPECT_EQ(g.GameScreen, gsSlots);
  persist::SauvegardePartie saved(SlotsPath(game));
  saved.ReadSlotsFile();
  EXPECT_EQ(saved.Slots[4][0], "cinq");
  EXPECT_EQ(saved.Slots[4][1], "9");
  EXPECT_EQ(saved.Slots[4][2], "1234");
  EXPECT_EQ(saved.Slots[4][3], "56");
  EXPECT_EQ(saved.Slots[4][15], "2");
  EXPECT_EQ(saved.Slots[4][16], "k") << "the typed title";
  EXPECT_EQ(saved.Slots[4][25], "True");
  EXPECT_EQ(saved.Slots[5][3], "150") << "the other slots keep their games";

  game.ClickAt(680, 340);  // back resumes the running game
  EXPECT_EQ(g.GameScreen, gsPlay);
}

TEST(Slots, CtrlAndTheResetButtonWriteTheDefaultsOnceTheQuestionSaysYes) {
  for (const bool byCtrl : {true, false}) {
    TestGame game;
    SetLine(game, 17, "ma partie");
    game.g().GameScreen = gsSlots;
    game.Frames(1);
    if (byCtrl) {
      Press(game, platform::vk::Control);
    } else {
      game.ClickAt(633, 10);
    }
    EXPECT_TRUE(screens::Asking(game.f())) << byCtrl;
    // Enter answers yes to the question here; it does not load the selected slot.
    Press(game, platform::vk::Return);
    EXPECT_EQ(ReadBytes(SlotsPath(game)), DefaultsFile()) << byCtrl;
  }
}

// A damaged slots file: no error box on every frame, the file left as it is, and the screen
// still usable (arrows, then Ctrl puts the defaults back).
struct FileCase {
  const char* what;
  // Runs on a new game before the slots screen is first shown, so the first read already meets the
  // damage.
  std::function<void(TestGame&)> damage;
  size_t boxes;          // over several frames
  bool readable = true;  // false: no key acts while the file cannot be read
};

class SlotsFileFaults : public testing::TestWithParam<FileCase> {};

TEST_P(SlotsFileFaults, NeverTrapThePlayer) {
  const FileCase& c = GetParam();
  TestGame game;
  c.damage(game);
  const bool existed = std::filesystem::is_regular_file(SlotsPath(game));
  const std::string before = existed ? ReadBytes(SlotsPath(game)) : "";
  game.g().GameScreen = gsSlots;
  EndsAtAll(c.what, [&] { game.Frames(10); });  // a FIFO would block the read
  EXPECT_EQ(game.h.messageBoxes.size(), c.boxes) << c.what;
  if (existed) {
    EXPECT_EQ(ReadBytes(SlotsPath(game)), before) << c.what << ": not rewritten";
  }
  EXPECT_GT(game.h.Presents(), 5) << c.what << ": frames are still shown";
  Press(game, platform::vk::Down);
  EXPECT_EQ(game.g().SlotIndex, c.readable ? 6 : 5) << c.what;
  Press(game, platform::vk::Control);
  EXPECT_EQ(screens::Asking(game.f()), c.readable) << c.what;
  if (c.readable) {
    Press(game, platform::vk::Return);  // yes
    EXPECT_EQ(ReadBytes(SlotsPath(game)), DefaultsFile()) << c.what;
  } else if (existed) {
    EXPECT_EQ(ReadBytes(SlotsPath(game)), before) << c.what << ": Ctrl wrote over it";
  }
  EXPECT_EQ(game.h.messageBoxes.size(), c.boxes) << c.what;
}

// Wrong content, even bad numbers or a line of 1 MiB, still counts as readable and shows no box.
// What cannot be read as a file shows one box and stops the keys: a folder, a FIFO, or a file over
// the size limit, here with a line of 5 MiB.
INSTANTIATE_TEST_SUITE_P(
    Files, SlotsFileFaults,
    testing::Values(
        FileCase{"empty", [](TestGame& g) { WriteBytes(SlotsPath(g), ""); }, 0},
        FileCase{"269 lines",
                 [](TestGame& g) {
                   const std::string full = DefaultsFile();
                   // Seven bytes are "False" and its CRLF, so the cut removes exactly the last of
                   // the 270 lines.
                   WriteBytes(SlotsPath(g), full.substr(0, full.size() - 7));
                 },
                 0},
        FileCase{"binary",
                 [](TestGame& g) {
                   std::string bytes;
                   // 7919 is odd, so any 256 bytes in a row hold each byte value once, zero
                   // included: the sequence starts 0, 239, 222. The content is the same on each
                   // run.
                   for (int i = 0; i < 4096; ++i) bytes += static_cast<char>((i * 7919) % 256);
                   WriteBytes(SlotsPath(g), bytes);
                 },
                 0},
        FileCase{"abc in the lives column", [](TestGame& g) { SetLine(g, 5, "abc"); }, 0},
        FileCase{"abc in the model column", [](TestGame& g) { SetLine(g, 27 + 16, "abc"); }, 0},
        FileCase{"a 1 MB line", [](TestGame& g) { SetLine(g, 17, std::string(1 << 20, 'x')); }, 0},
        FileCase{"a 1 MB number line",
                 [](TestGame& g) { SetLine(g, 1, std::string(1 << 20, '7')); }, 0},
        FileCase{"a folder in its place",
                 [](TestGame& g) {
                   // The name must be free before a folder can be created under it.
                   std::filesystem::remove(SlotsPath(g));
                   std::filesystem::create_directory(SlotsPath(g));
                 },
                 1, false},
        FileCase{"a FIFO in its place",
                 [](TestGame& g) {
                   std::filesystem::remove(SlotsPath(g));
                   ::mkfifo(SlotsPath(g).c_str(), 0666);
                 },
                 1, false},
        FileCase{"over 4 MiB", [](TestGame& g) { SetLine(g, 17, std::string(5 << 20, 'x')); }, 1,
                 false}));

// The file cannot be read (mode 000, for a normal user): the tables are not the file, so no
// key and no button may write them or start a game from them.
TEST(SlotsFile, WhileTheReadFailsNoKeyAndNoButtonActs) {
  EXPECT_EQ(AsNormalUser([]() -> std::string {
              TestGame game;
              const std::string path = SlotsPath(game);
              const std::string before = ReadBytes(path);
              std::filesystem::permissions(path, std::filesystem::perms::none);
              auto& g = game.g();
              g.GameScreen = gsSlots;
              g.GameInProgress = true;
              g.SlotIndex = 4;
              game.Frames(3);
              Press(game, platform::vk::Return, 3);
              Press(game, platform::vk::Control, 3);
              if (screens::Asking(game.f())) return "Ctrl asked to reset the unread file";
              Press(game, platform::vk::Up);
              Press(game, platform::vk::Down);
              game.ClickAt(633, 10);  // reset
              if (screens::Asking(game.f())) return "the reset button asked over the unread file";
              game.ClickAt(100, 90);  // row 1
              g.GameInProgress = false;
              game.ClickAt(420, 320);  // play
              Press(game, platform::vk::Return, 3);
              std::filesystem::permissions(path, std::filesystem::perms::owner_read);
              if (ReadBytes(path) != before) return "the file was rewritten";
              if (g.SlotIndex != 4) return "the selection moved";
              if (g.GameScreen != gsSlots) return "a game started";
              if (screens::Asking(game.f())) return "a reset asked to write";
              if (game.h.messageBoxes.size() != 1) {
                return std::to_string(game.h.messageBoxes.size()) + " boxes";
              }
              if (Opening(game.h.messageBoxes[0].text) != "Accès au fichier refusé") {
                return game.h.messageBoxes[0].text;
              }
              // Readable again: the keys act again.
              std::filesystem::permissions(path, std::filesystem::perms::owner_all);
              Press(game, platform::vk::Down);
              return g.SlotIndex == 5 ? "" : "the keys stay dead";
            }),
            "");
}

// A missing file is not a fault: the screen writes the defaults without a box, unlike a file that
// exists but cannot be read.
TEST(SlotsFile, AMissingFileGetsTheDefaults) {
  TestGame game;
  std::filesystem::remove(SlotsPath(game));
  game.g().GameScreen = gsSlots;
  game.Frames(2);
  EXPECT_TRUE(game.h.messageBoxes.empty());
  EXPECT_EQ(ReadBytes(SlotsPath(game)), DefaultsFile());
}

TEST(SlotsFile, AMissingFileInAFolderThatRefusesWritesIsReportedOnce) {
  TestGame game;
  std::filesystem::remove(SlotsPath(game));
  BlockWrites(SlotsPath(game));
  game.g().GameScreen = gsSlots;
  game.Frames(10);
  // ASSERT, because the next line reads element 0, which needs at least one box.
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "Accès au fichier refusé");
  EXPECT_FALSE(std::filesystem::exists(SlotsPath(game)));

  // The defaults held in memory can still be played.
  game.g().SlotIndex = 0;
  Press(game, platform::vk::Return);
  EXPECT_EQ(game.g().GameScreen, gsBriefing);
  EXPECT_EQ(game.g().DifficultyName, "Facile");
}

TEST(SlotsFile, EveryFailedSaveHasItsOwnBox) {
  TestGame game;
  const std::string before = ReadBytes(SlotsPath(game));
  BlockWrites(SlotsPath(game));
  game.g().GameScreen = gsSlots;
  game.g().GameInProgress = true;
  Press(game, platform::vk::Return, 5);
  // Failed saves are not merged as repeated read faults are: five frames with Enter held give five
  // boxes.
  EXPECT_EQ(game.h.messageBoxes.size(), 5u) << "a held Enter saves, and fails, on every frame";
  game.Frames(1);
  Press(game, platform::vk::Return, 2);
  Press(game, platform::vk::Control);
  EXPECT_EQ(game.h.messageBoxes.size(), 7u) << "the reset asks first";
  Press(game, platform::vk::Return);
  EXPECT_EQ(game.h.messageBoxes.size(), 8u) << "the reset the player said yes to fails";
  // Enter and Ctrl are down in the same frame: the save fails, which makes nine boxes, and the
  // reset question opens. The next Enter says yes, and the failed reset makes ten.
  game.Hold(platform::vk::Return);
  Press(game, platform::vk::Control);
  game.Release(platform::vk::Return);
  Press(game, platform::vk::Return);
  EXPECT_EQ(game.h.messageBoxes.size(), 10u) << "a save and, once asked, a reset: two boxes";
  for (const auto& box : game.h.messageBoxes) {
    EXPECT_EQ(Opening(box.text), "Accès au fichier refusé");
  }
  EXPECT_EQ(ReadBytes(SlotsPath(game)), before);
  EXPECT_EQ(game.g().GameScreen, gsSlots);
}

TEST(SlotsFile, AFailedSaveIsShownEvenWhileTheSameReadFaultIsShownOnce) {
  TestGame game;
  std::filesystem::remove(SlotsPath(game));
  BlockWrites(SlotsPath(game));  // the defaults cannot be written: one box, then silence
  game.g().GameScreen = gsSlots;
  game.g().GameInProgress = true;
  game.Frames(5);
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  Press(game, platform::vk::Return, 3);
  // One box for the defaults that could not be written, then one for each of the three frames with
  // Enter held.
  EXPECT_EQ(game.h.messageBoxes.size(), 4u);
}

TEST(SlotsFile, StartingASlotWithABadNumberTellsOncePerPress) {
  TestGame game;
  SetLine(game, 27 * 5 + 4, "abc");  // money of slot 6
  game.g().GameScreen = gsSlots;
  game.g().SlotIndex = 5;
  // Loading acts once per press, unlike saving: Enter is held for five frames and only one box
  // appears.
  Press(game, platform::vk::Return, 5);
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "'abc' n'est pas une valeur entière correcte");
  EXPECT_EQ(game.g().GameScreen, gsSlots) << "no game starts";
  game.ClickAt(420, 320);  // the play button
  EXPECT_EQ(game.h.messageBoxes.size(), 2u);
  EXPECT_EQ(game.g().GameScreen, gsSlots);
  // Moves from slot index 5 to 4, whose numbers are intact, to show that one bad slot does not
  // block the others.
  Press(game, platform::vk::Up);
  Press(game, platform::vk::Return);
  EXPECT_EQ(game.g().GameScreen, gsBriefing) << "the other slots still start";
}

TEST(SlotsFile, ABadLivesColumnDrawsNoIconsForThatRowOnly) {
  // Rows are 22 pixels apart, so the second row's icon area is the first one moved down from 85 to
  // 107.
  const platform::Rect row0Icons{635, 85, 800, 98};
  const platform::Rect row1Icons{635, 107, 800, 120};
  TestGame game;
  game.g().GameScreen = gsSlots;
  game.Frames(1);
  // Held by value, so it keeps the first frame's pixels while `after` refers to the later frame.
  const platform::Surface before = game.h.LastFrame();
  SetLine(game, 5, "abc");
  game.Frames(1);
  const platform::Surface& after = game.h.LastFrame();
  // Compares pixel by pixel; the right and bottom edges are not part of the rectangle.
  auto same = [&](const platform::Rect& r) {
    for (int y = r.top; y < r.bottom; ++y) {
      for (int x = r.left; x < r.right; ++x) {
        if (before.Row(y)[x] != after.Row(y)[x]) return false;
      }
    }
    return true;
  };
  EXPECT_FALSE(same(row0Icons));
  // The second row's icons must stay identical, which shows that a bad number does not stop the
  // drawing of the rows after it.
  EXPECT_TRUE(same(row1Icons));
}

}  // namespace
}  // namespace tw::test
