// SPDX-License-Identifier: GPL-3.0-or-later
// The two text files: their exact bytes after a reset, round trips, faults at start-up and
// writes that fail without damaging what is on disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <set>
#include <string>
#include <type_traits>

#include "TestGame.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

// The defaults as the three difficulty groups list them, written out independently.
std::string DefaultSlotsFile() {
  // One row per difficulty, holding the fifteen numbers of a slot in the order of the file, from
  // the level to the submarine's model.
  const char* groups[3][15] = {
      {"1", "0", "500", "4", "3", "21", "42", "42", "250", "3", "3", "4", "2", "2", "2"},
      {"1", "0", "150", "3", "3", "17", "35", "35", "130", "2", "1", "2", "0", "1", "1"},
      {"1", "0", "0", "2", "3", "10", "20", "20", "50", "0", "0", "1", "0", "0", "0"}};
  const char* difficulty[3] = {"Facile", "Moyen", "Difficile"};
  std::string file;
  for (int s = 0; s < 10; ++s) {
    // Slots 1 to 4 are easy, 5 to 7 medium and 8 to 10 hard; s counts from 0.
    const int group = s < 4 ? 0 : s < 7 ? 1 : 2;
    file += std::to_string(s + 1) + "\r\n";
    for (const char* column : groups[group]) file += std::string(column) + "\r\n";
    file += "Nouvelle partie\r\n" + std::string(difficulty[group]) + "\r\n";
    // The two flags for firing downwards are off in the hard group alone; the "True" after them is
    // the simple shot.
    const char* down = group == 2 ? "False" : "True";
    file += std::string(down) + "\r\n" + down + "\r\nTrue\r\n";
    // Six more flags, for the double, triple and quadruple shots, bring a slot to 27 lines: 1
    // number, 15 values, 2 texts and 9 flags.
    for (int f = 3; f < 9; ++f) file += "False\r\n";
  }
  return file;
}

TEST(SlotsFile, ResetWritesTheDefaultsByteForByte) {
  TempFolder folder;
  persist::SauvegardePartie slots(folder.File("Partie.txt"));
  slots.ResetSlots();
  const std::string bytes = ReadBytes(folder.File("Partie.txt"));
  EXPECT_EQ(bytes, DefaultSlotsFile());
  size_t lines = 0;
  // Each search starts two bytes on, past the line end just found. Ten slots of 27 lines make 270.
  for (size_t at = bytes.find("\r\n"); at != std::string::npos; at = bytes.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 270u);
  // Nine bytes cover three short lines: the slot's number 1, the level 1 and the score 0.
  EXPECT_EQ(bytes.substr(0, 9), "1\r\n1\r\n0\r\n") << "slot 1 starts with its number";
}

// Where each field of a saved game sits in its slot: the slots file's format, written out here
// apart from the list the game reads and writes by.
TEST(SavedGameLines, EachFieldHasItsLineOfTheFile) {
  using persist::SavedGame;
  struct Line {
    const char* field;
    // The position LineOf computes, beside the one the format demands. Positions count from 0
    // within the slot, and 0 belongs to the slot's number, so the fields begin at 1.
    int line, expected;
  };
  const Line kLines[] = {
      {"Level", persist::LineOf(&SavedGame::Level), 1},
      {"Score", persist::LineOf(&SavedGame::Score), 2},
      {"Money", persist::LineOf(&SavedGame::Money), 3},
      {"Lives", persist::LineOf(&SavedGame::Lives), 4},
      {"ShipsToSink", persist::LineOf(&SavedGame::ShipsToSink), 5},
      {"Health", persist::LineOf(&SavedGame::Health), 6},
      {"Air", persist::LineOf(&SavedGame::Air), 7},
      {"Fuel", persist::LineOf(&SavedGame::Fuel), 8},
      {"Missiles", persist::LineOf(&SavedGame::Missiles), 9},
      {"AirRaids", persist::LineOf(&SavedGame::AirRaids), 10},
      {"Invincibilities", persist::LineOf(&SavedGame::Invincibilities), 11},
      {"Specials", persist::LineOf(&SavedGame::Specials), 12},
      {"SuperFasts", persist::LineOf(&SavedGame::SuperFasts), 13},
      {"Lasers", persist::LineOf(&SavedGame::Lasers), 14},
      {"SubModel", persist::LineOf(&SavedGame::SubModel), 15},
      {"Title", persist::LineOf(&SavedGame::Title), 16},
      {"Difficulty", persist::LineOf(&SavedGame::Difficulty), 17},
      {"FireDown", persist::LineOf(&SavedGame::FireDown), 18},
      {"OwnsDown", persist::LineOf(&SavedGame::OwnsDown), 19},
      {"FireSimple", persist::LineOf(&SavedGame::FireSimple), 20},
      {"FireDouble", persist::LineOf(&SavedGame::FireDouble), 21},
      {"OwnsDouble", persist::LineOf(&SavedGame::OwnsDouble), 22},
      {"FireTriple", persist::LineOf(&SavedGame::FireTriple), 23},
      {"OwnsTriple", persist::LineOf(&SavedGame::OwnsTriple), 24},
      {"FireQuad", persist::LineOf(&SavedGame::FireQuad), 25},
      {"OwnsQuad", persist::LineOf(&SavedGame::OwnsQuad), 26},
  };
  for (const Line& l : kLines) EXPECT_EQ(l.line, l.expected) << l.field;
}

// Every field comes back from its lines, and a number that is not one names its own line.
TEST(SavedGameLines, EveryFieldComesBackAndABadNumberNamesItsLine) {
  persist::SavedGame game;
  int next = 1000;
  bool flag = false;
  // Gives every number and flag a value to follow: the numbers run from 1000 to 1014 in the order
  // of the lines, and the flags alternate, beginning with true. The lambda receives references, so
  // the type is stripped before it is compared.
  persist::VisitSlotLines(game, [&](auto& field) {
    using T = std::remove_cvref_t<decltype(field)>;
    if constexpr (std::is_same_v<T, int>) field = next++;
    if constexpr (std::is_same_v<T, bool>) field = flag = !flag;
  });
  // The visitor above passes over the texts, so they are set by hand.
  game.Title = "Hélène";
  game.Difficulty = "Moyen";
  persist::SlotLines lines;
  // Filled in before encoding, because EncodeSlot leaves this line as it finds it.
  lines[persist::kNumberLine] = "4";
  persist::EncodeSlot(game, lines);
  EXPECT_EQ(lines[persist::kNumberLine], "4") << "a slot's number is not the game's";
  // A set drops repeats, so two fields holding the same text would lower the count: 15 + 1 + 1 + 1
  // + 2 is 20.
  EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 20u)
      << "15 numbers, the title, the difficulty, the slot's number and both flag texts";
  // The file's name and the slot's index, counted from 0, serve the error message tested below.
  const persist::SavedGame back = persist::DecodeSlot(lines, "Partie.txt", 3);
  persist::SlotLines again;
  again[persist::kNumberLine] = "4";
  persist::EncodeSlot(back, again);
  // Encoding the decoded game again compares all the fields at once, without naming them one by
  // one.
  EXPECT_EQ(again, lines) << "each distinct value back on its own line";
  EXPECT_EQ(back.Level, 1000);
  EXPECT_EQ(back.SubModel, 1014);
  EXPECT_EQ(back.Title, "Hélène");
  EXPECT_TRUE(back.FireDown);
  EXPECT_FALSE(back.OwnsDown);
  for (int number = 1; number <= 15; ++number) {
    // A fresh copy each time, so that the line under test is the single bad one.
    persist::SlotLines bad = lines;
    bad[number] = "12a";
    try {
      persist::DecodeSlot(bad, "Partie.txt", 3);
      ADD_FAILURE() << "12a read as a number on line " << number;
    } catch (const EConvertError& error) {
      const std::string where = "Partie.txt, ligne " + std::to_string(3 * 27 + number + 1);
      EXPECT_NE(std::string(error.what()).find(where), std::string::npos) << error.what();
    }
  }
}

TEST(SlotsFile, WhatIsWrittenReadsBackLineForLine) {
  TempFolder folder;
  persist::SauvegardePartie written(folder.File("Partie.txt"));
  written.ResetSlots();
  // No number at all, so that a save which rewrote this line would show.
  written.Slots[3][0] = "quatre";  // a save never touches the slot's number
  written.WriteSlotsFile();
  persist::SavedGame values;
  int next = 100;
  persist::VisitSlotLines(values, [&](auto& field) {
    // The fifteen numbers become 100 to 114, which makes the last of them, the model, easy to find
    // in the bytes.
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, int>) field = next++;
  });
  values.Title = "";               // an empty title
  values.Difficulty = "Très dur";  // one byte a letter on disk
  values.FireDown = true;
  // Changes slot 4, as the index counts from 0.
  written.SaveSlot(3, values);
  // A hand-edited flag, not "True": read back unchanged, counts as false.
  written.Slots[3][19] = "true";
  written.WriteSlotsFile();

  const std::string bytes = ReadBytes(folder.File("Partie.txt"));
  // Follows slot 4 from the model 114 through the empty title and the difficulty to three flags.
  // The è, two bytes in the program's UTF-8, is the single byte E8 on disk.
  EXPECT_NE(bytes.find("\r\n114\r\n\r\nTr\xE8s dur\r\nTrue\r\ntrue\r\nFalse\r\n"),
            std::string::npos)
      << "Windows-1252 on disk, the empty title as an empty line";

  // A second object, so that what it holds can only have come from the disk.
  persist::SauvegardePartie read(folder.File("Partie.txt"));
  read.ReadSlotsFile();
  // Compares the lines as texts, so the odd number and the odd flag must survive exactly, not
  // merely mean the same.
  EXPECT_EQ(read.Slots, written.Slots);
  EXPECT_EQ(read.Slots[3][0], "quatre");
  EXPECT_EQ(read.Slots[3][1], "100");
  EXPECT_EQ(read.Slots[3][16], "");
  const persist::SavedGame back = read.Load(3);
  EXPECT_EQ(back.Level, 100);
  EXPECT_EQ(back.SubModel, 114);
  EXPECT_EQ(back.Difficulty, "Très dur");
  EXPECT_TRUE(back.FireDown);
  // Flags are matched by exact text: "true" in small letters does not count as "True".
  EXPECT_FALSE(back.OwnsDown);
}

TEST(SlotsFile, ShortFileReadsMissingLinesAsEmptyTexts) {
  TempFolder folder;
  const std::string full = DefaultSlotsFile();
  // Cuts the last line with its line end, leaving 269 of the 270 lines.
  WriteBytes(folder.File("Partie.txt"),
             full.substr(0, full.size() - std::string("False\r\n").size()));
  persist::SauvegardePartie slots(folder.File("Partie.txt"));
  slots.ReadSlotsFile();
  EXPECT_EQ(slots.Slots[9][25], "False");
  // The missing line is the last flag of the last slot. It reads as an empty text and raises no
  // error, while the line before it is intact.
  EXPECT_EQ(slots.Slots[9][26], "");
}

TEST(BestScoresFile, ResetWritesTenEmptyRows) {
  TempFolder folder;
  persist::Score scores(folder.File("MeilleurScore.txt"));
  // Puts a row in the table and sets LastRank, so that the reset has something to clear.
  scores.InsertBestScore(10, "x", "1");
  scores.ResetBestScores();
  std::string expected;
  for (int r = 0; r < 10; ++r) expected += "Vide\r\n0\r\n-\r\n";
  EXPECT_EQ(ReadBytes(folder.File("MeilleurScore.txt")), expected);
  // -1 stands for no result inserted, since 0 is already the rank of the best one.
  EXPECT_EQ(scores.LastRank, -1);
}

TEST(BestScoresFile, InsertKeepsRankOrderAndRewritesTheFile) {
  TempFolder folder;
  persist::Score scores(folder.File("MeilleurScore.txt"));
  scores.ResetBestScores();
  // Given in rising order, so each goes in at the top and the table must sort them to 1000, 800,
  // 500, 300.
  for (int points : {300, 500, 800, 1000}) scores.InsertBestScore(points, "p", "2");
  // Six low results, 100 down to 95, fill rows 4 to 9 and make the table full.
  for (int i = 0; i < 6; ++i) scores.InsertBestScore(100 - i, "low", "1");
  ASSERT_EQ(scores.BestScores[9].BestScore, 95);

  scores.InsertBestScore(500, "new one", "7");
  // Ranks count from 0. Equal points put the newer result first, which moves the old 500 to row 3.
  EXPECT_EQ(scores.LastRank, 2) << "above the old 500";
  EXPECT_EQ(scores.BestScores[2].BestName, "new one");
  EXPECT_EQ(scores.BestScores[3].BestScore, 500);
  // Everything below the new row moves down by one, so 95 drops out and 96 becomes the last.
  EXPECT_EQ(scores.BestScores[9].BestScore, 96) << "the old row 9 is gone";

  scores.InsertBestScore(5, "too low", "1");
  // LastRank is left as it was, so it still tells of the earlier insertion and not of this refused
  // one.
  EXPECT_EQ(scores.LastRank, 2) << "a result below row 9 inserts nothing";

  // Reads from disk with a new object: each insertion must have written the file by itself, with
  // no separate save.
  persist::Score reread(folder.File("MeilleurScore.txt"));
  reread.LoadBestScores();
  EXPECT_EQ(reread.BestScores[2].BestName, "new one");
  EXPECT_EQ(reread.BestScores[2].BestLevel, "7");
}

struct ConversionCase {
  const char* text;
  bool valid;
  // Not looked at when the text is invalid.
  int value;
};

TEST(StrToInt, DecimalTextsOnly) {
  // Leading spaces and one sign are accepted, trailing or inner spaces are not. 2147483647 is the
  // largest 32-bit int, and one more is an error, not a wrapped value.
  const ConversionCase cases[] = {{"12", true, 12},
                                  {"  12", true, 12},
                                  {"+5", true, 5},
                                  {"-7", true, -7},
                                  {"2147483647", true, 2147483647},
                                  {"2147483648", false, 0},
                                  {"12 ", false, 0},
                                  {"1 2", false, 0},
                                  {"", false, 0},
                                  {"abc", false, 0},
                                  {"0x10", false, 0},
                                  {"+-3", false, 0}};
  for (const auto& c : cases) {
    if (c.valid) {
      EXPECT_EQ(persist::StrToInt(c.text), c.value) << c.text;
      continue;
    }
    try {
      // Reaching the next line means nothing was thrown; the failure is recorded and the remaining
      // texts are still tried.
      persist::StrToInt(c.text);
      ADD_FAILURE() << "accepted '" << c.text << "'";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(),
                "'" + std::string(c.text) + "' n'est pas une valeur entière correcte");
    }
  }
}

TEST(StrToInt, AHugeTextIsQuotedByItsStart) {
  // A megabyte of text; the message may quote its first 100 characters, followed by an ellipsis.
  const std::string huge(1 << 20, 'z');
  try {
    persist::StrToInt(huge);
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.what(),
              "'" + std::string(100, 'z') + "…' n'est pas une valeur entière correcte");
  }
}

TEST(WriteLines, AFailedWriteLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("MeilleurScore.txt");
  persist::Score scores(path);
  scores.ResetBestScores();
  const std::string before = ReadBytes(path);
  // Blocked after the reset, so a good file exists that the failed write could damage.
  BlockWrites(path);
  try {
    scores.InsertBestScore(50, "x", "1");
    FAIL() << "the write was reported as done";
  } catch (const EInOutError& error) {
    EXPECT_EQ(Opening(error.what()), "Accès au fichier refusé");
  }
  EXPECT_EQ(ReadBytes(path), before);
  // The row goes into memory before the file is written, and the failure does not take it out
  // again.
  EXPECT_EQ(scores.BestScores[0].BestName, "x") << "the table in memory keeps the change";
}

TEST(WriteLines, AReadOnlyFolderRefusesTheWrite) {
  // Checked first, because root may write in spite of the folder's permissions and the test would
  // fail for no fault of the code.
  if (::geteuid() == 0) GTEST_SKIP() << "running as root: a read-only folder does not stop root";
  TempFolder folder;
  const std::string path = folder.File("Partie.txt");
  persist::SauvegardePartie slots(path);
  slots.ResetSlots();
  const std::string before = ReadBytes(path);
  // The folder can still be listed and entered, but no entry can be created or renamed in it. The
  // file keeps its own permissions, so the refusal shows that a write needs the folder and not
  // just the file.
  std::filesystem::permissions(
      folder.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_THROW(slots.ResetSlots(), EInOutError);
  EXPECT_EQ(ReadBytes(path), before);
}

// The best-scores file is read once, before the window exists; a bad file ends the program
// after a box that names the error.
struct StartupCase {
  const char* what;
  // Empty while missing is false means a file that exists with no bytes in it.
  std::string content;  // "" with missing: no file at all
  bool missing;
  std::string box;  // "" when the game starts
};

class BestScoresAtStartup : public testing::TestWithParam<StartupCase> {};

TEST_P(BestScoresAtStartup, EndWithTheErrorOrStart) {
  const StartupCase& c = GetParam();
  // Built but not started, so that the scores file can be replaced before Start reads it.
  TestGame game(1, false);
  const std::string path = game.data.File("MeilleurScore.txt");
  if (c.missing) {
    std::filesystem::remove(path);
  } else {
    WriteBytes(path, c.content);
  }
  const bool started = game.shell->Start();
  if (c.box.empty()) {
    EXPECT_TRUE(started) << c.what;
    EXPECT_TRUE(game.h.messageBoxes.empty()) << c.what;
    // Starting is not enough: the odd rows must also be drawn without ending the game.
    game.g().GameScreen = game::gsBestScores;
    game.Frames(2);
    EXPECT_FALSE(game.shell->Ended()) << c.what;
  } else {
    EXPECT_FALSE(started) << c.what;
    ASSERT_EQ(game.h.messageBoxes.size(), 1u) << c.what;
    // Compares the beginning alone, so a row can give just the part of the message it cares about.
    EXPECT_EQ(game.h.messageBoxes[0].text.substr(0, c.box.size()), c.box) << c.what;
    // Keeps the box readable even when the bad text is a megabyte long.
    EXPECT_LT(game.h.messageBoxes[0].text.size(), 300u) << c.what;
  }
  if (!c.missing) {
    // Holds after success and failure alike: reading a damaged file must not repair or rewrite it.
    EXPECT_EQ(ReadBytes(path), c.content) << c.what << ": the file is untouched";
  }
}

// Makes n rows of three lines, a name, a score and a level, with scores falling from 100 so that
// they are already in rank order.
std::string Rows(int n) {
  std::string rows;
  for (int r = 0; r < n; ++r) rows += "Nom\r\n" + std::to_string(100 - r) + "\r\n3\r\n";
  return rows;
}

// Cutting three bytes off ten rows removes the last "3" and its line end, which leaves 29 lines.
// The binary text is given its length of 12, because the zero byte inside would otherwise end it
// early. A megabyte is harmless as a name, which is not converted, but as a score it is an error
// quoted by its start.
INSTANTIATE_TEST_SUITE_P(
    Files, BestScoresAtStartup,
    testing::Values(StartupCase{"missing", "", true, "Fichier introuvable"},
                    StartupCase{"empty: ten empty rows", "", false, ""},
                    StartupCase{"29 lines", Rows(10).substr(0, Rows(10).size() - 3), false, ""},
                    StartupCase{"abc as a score", "Nom\r\nabc\r\n3\r\n" + Rows(9), false,
                                "'abc' n'est pas une valeur entière correcte"},
                    StartupCase{"binary",
                                std::string("\x01\xff\x00\x10\r\n\x80\x9d\xfe\x00\n\x7f", 12),
                                false, "'"},
                    StartupCase{"a 1 MB name",
                                std::string(1 << 20, 'n') + "\r\n5\r\n1\r\n" + Rows(9), false, ""},
                    StartupCase{"a 1 MB score", "Nom\r\n" + std::string(1 << 20, '9') + "\r\n1\r\n",
                                false, "'999"}));

}  // namespace
}  // namespace tw::test
