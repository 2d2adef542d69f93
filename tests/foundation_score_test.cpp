// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores table and its file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "TestGame.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"
#include "screens_probe.h"

namespace tw::persist {
namespace {

// Binary mode keeps the bytes as stored, CR LF included. A file that cannot be opened reads as an
// empty string.
std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Ten rows of three lines, name, score and level, each ended by CR LF: 12 bytes a row, 120 in all.
std::string FreshFile() {
  std::string bytes;
  for (int i = 0; i < 10; ++i) bytes += "Vide\r\n0\r\n-\r\n";
  return bytes;
}

TEST(BestScores, ResetWritesTheFreshFileExactly) {
  test::TempFolder folder;
  Score score(folder.File("MeilleurScore.txt"));
  // Gives the reset something to clear: a filled row, a rank and a file already written.
  score.InsertBestScore(10, "x", "1");
  score.ResetBestScores();
  EXPECT_EQ(score.LastRank, -1);
  EXPECT_EQ(Bytes(score.Path()), FreshFile());
}

TEST(BestScores, InsertGoesAboveAnEqualScoreAndDropsRowNine) {
  test::TempFolder folder;
  Score score(folder.File("s.txt"));
  const int start[] = {1000, 800, 500, 300, 200, 150, 100, 50, 20, 10};
  for (int i = 0; i < 10; ++i) score.BestScores[i] = {start[i], "n" + std::to_string(i), "1", ""};
  score.InsertBestScore(500, "new", "7");
  EXPECT_EQ(score.LastRank, 2);
  EXPECT_EQ(score.BestScores[2].BestName, "new");
  EXPECT_EQ(score.BestScores[3].BestName, "n2") << "the old 500 moves down";
  EXPECT_EQ(score.BestScores[9].BestScore, 20) << "the old row 9 is gone";

  Score reread(score.Path());
  reread.LoadBestScores();
  EXPECT_EQ(reread.BestScores[2].BestName, "new") << "the file is rewritten at once";
}

TEST(BestScores, AResultBelowRowNineChangesNothing) {
  test::TempFolder folder;
  Score score(folder.File("s.txt"));
  // With 100 in every row, 99 finds no place. The rank is set to 4 beforehand to show that a
  // refused result leaves the previous one standing.
  for (auto& row : score.BestScores) row.BestScore = 100;
  score.LastRank = 4;
  score.InsertBestScore(99, "low", "1");
  EXPECT_EQ(score.LastRank, 4);
  EXPECT_EQ(score.BestScores[9].BestName, "Vide");
  EXPECT_FALSE(std::filesystem::exists(score.Path())) << "nothing to write";
}

TEST(BestScores, NamesRoundTripWithSpacesAccentsAndEmptiness) {
  test::TempFolder folder;
  Score score(folder.File("s.txt"));
  score.ResetBestScores();
  // Inserted from lowest to highest, each result takes row 0 and pushes the others down, so they
  // are read back in reverse order. The double and trailing blanks in the second name must
  // survive, unlike those around a number.
  score.InsertBestScore(30, "", "2");
  score.InsertBestScore(40, "jean  pierre ", "3");
  score.InsertBestScore(50, "Hélène", "42");
  Score reread(score.Path());
  reread.LoadBestScores();
  EXPECT_EQ(reread.BestScores[0].BestName, "Hélène");
  EXPECT_EQ(reread.BestScores[1].BestName, "jean  pierre ");
  EXPECT_EQ(reread.BestScores[2].BestName, "");
  // In memory the name is UTF-8; in the file é and è are the single bytes E9 and E8. The escapes
  // end where they should because l and n are not hexadecimal digits.
  EXPECT_NE(Bytes(score.Path()).find("H\xE9l\xE8ne\r\n"), std::string::npos)
      << "stored in Windows-1252";
}

struct BadFile {
  const char* what;
  std::string bytes;
  const char* message;  // empty: loads
};

class BestScoresFile : public testing::TestWithParam<BadFile> {};

TEST_P(BestScoresFile, LoadsOrNamesTheError) {
  const BadFile& c = GetParam();
  test::TempFolder folder;
  Score score(folder.File("MeilleurScore.txt"));
  WriteBytes(score.Path(), c.bytes);
  // Files that should load return here, so the comparison of bytes at the end concerns the refused
  // ones only.
  if (std::string(c.message).empty()) {
    EXPECT_NO_THROW(score.LoadBestScores()) << c.what;
    return;
  }
  try {
    score.LoadBestScores();
    // Reached only when nothing was thrown; ADD_FAILURE records the failure without throwing, so
    // the handler below does not catch it.
    ADD_FAILURE() << c.what << ": no error";
  } catch (const std::exception& e) {
    // Then the file and the line to mend.
    EXPECT_EQ(test::Opening(e.what()), c.message) << c.what;
  }
  EXPECT_EQ(Bytes(score.Path()), c.bytes) << "a bad file is left as it is";
}

// Blanks on both sides of a number load, although StrToInt alone refuses "12 ", so the loader must
// deal with the trailing ones itself. Files with fewer than ten rows, even none, are not errors.
INSTANTIATE_TEST_SUITE_P(
    Cases, BestScoresFile,
    testing::Values(BadFile{"fresh", FreshFile(), ""},
                    BadFile{"blanks around a number", "a\r\n  12 \r\n3\r\n", ""},
                    BadFile{"only LF line ends", "a\n5\n1\n", ""}, BadFile{"empty file", "", ""},
                    BadFile{"a word for a score", "a\r\nabc\r\n1\r\n",
                            "'abc' n'est pas une valeur entière correcte"},
                    BadFile{"a number too large", "a\r\n99999999999\r\n1\r\n",
                            "'99999999999' n'est pas une valeur entière correcte"},
                    BadFile{"a megabyte line for a name",
                            std::string(1 << 20, 'x') + "\r\n1\r\n-\r\n", ""}));

TEST(BestScores, AShortFileGivesEmptyRowsForWhatIsMissing) {
  test::TempFolder folder;
  Score score(folder.File("s.txt"));
  // The file stops inside the second row: bob keeps his 600 and gets "-" for the level, and the
  // rows after him are as in a fresh table.
  WriteBytes(score.Path(), "ann\r\n700\r\n9\r\nbob\r\n600\r\n");
  score.LoadBestScores();
  EXPECT_EQ(score.BestScores[0].BestScore, 700);
  EXPECT_EQ(score.BestScores[1].BestName, "bob");
  EXPECT_EQ(score.BestScores[1].BestLevel, "-");
  EXPECT_EQ(score.BestScores[2].BestName, "Vide");
  EXPECT_EQ(score.BestScores[9].BestScore, 0);
}

TEST(BestScores, AnUnwritableFolderReportsAndKeepsTheOldFile) {
  test::TempFolder folder;
  // A folder where the file's lock should go makes every write fail, even as root.
  Score score(folder.File("s.txt"));
  // This first write must succeed, to leave a whole file to compare with. The lock path is then
  // cleared, since a folder cannot be created where a file stands.
  score.ResetBestScores();
  const std::string before = Bytes(score.Path());
  std::filesystem::remove(score.Path() + ".lock");
  std::filesystem::create_directory(score.Path() + ".lock");
  // Changed in memory only, so it is not in the saved bytes; 9 then beats 5 and takes row 0. The
  // row is placed before the write is tried, which is why it remains after the exception.
  score.BestScores[0].BestScore = 5;
  EXPECT_THROW(score.InsertBestScore(9, "x", "1"), EInOutError);
  EXPECT_EQ(score.BestScores[0].BestName, "x") << "the table in memory holds the change";
  EXPECT_EQ(Bytes(score.Path()), before) << "the file on disk is whole";
}

// value is compared only when valid is true; the refused texts carry a 0 that is not looked at.
struct ConvertCase {
  const char* text;
  bool valid;
  int value;
};

class Conversion : public testing::TestWithParam<ConvertCase> {};

TEST_P(Conversion, FollowsTheDecimalRule) {
  const ConvertCase& c = GetParam();
  if (c.valid) {
    EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
  } else {
    EXPECT_THROW(StrToInt(c.text), EConvertError) << c.text;
  }
}

// One sign and leading blanks are accepted, trailing or inner blanks and hexadecimal are not. The
// largest 32-bit value passes, and one more is refused instead of wrapping round.
INSTANTIATE_TEST_SUITE_P(Cases, Conversion,
                         testing::Values(ConvertCase{"0", true, 0}, ConvertCase{"-42", true, -42},
                                         ConvertCase{"+7", true, 7}, ConvertCase{"  12", true, 12},
                                         ConvertCase{"2147483647", true, 2147483647},
                                         ConvertCase{"2147483648", false, 0},
                                         ConvertCase{"", false, 0}, ConvertCase{"-", false, 0},
                                         ConvertCase{"1 2", false, 0}, ConvertCase{"12 ", false, 0},
                                         ConvertCase{"abc", false, 0}, ConvertCase{"+-1", false, 0},
                                         ConvertCase{"0x10", false, 0}));

TEST(Windows1252, RoundTripsTheGameTextsAndReplacesTheRest) {
  // The euro sign, œ and the ellipsis lie in the range 80 to 9F, where Windows-1252 differs from
  // Latin-1, so a plain Latin-1 conversion would fail here.
  const std::string texts[] = {"Crédits", "Difficulté", "entrée", "€ œ …", "plain"};
  for (const auto& text : texts) EXPECT_EQ(FromWindows1252(ToWindows1252(text)), text);
  // One question mark for each character, not for each byte: the two characters take six bytes in
  // UTF-8.
  EXPECT_EQ(ToWindows1252("日本"), "??");
  EXPECT_EQ(ToWindows1252("…"), "\x85");
}

}  // namespace
}  // namespace tw::persist
