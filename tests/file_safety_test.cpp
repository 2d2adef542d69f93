// SPDX-License-Identifier: GPL-3.0-or-later
// The player's files as the player may have left them: anything but a regular file in their
// place, huge files, line ends of any system, links, read-only files, and twins left by a crash.

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "TestGame.h"
#include "hang_guard.h"
#include "normal_user.h"
#include "persist/FileReplace.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"
#include "platform/files/RegularFile.h"
#include "platform/sdl/Sdl.h"
#include "platform/video/Bitmap.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// What may stand where a file of the game is expected, each made at `path`.
struct Stranger {
  const char* what;
  // Expects a free name: mkfifo, bind and create_symlink all fail when something already stands at
  // `path`.
  std::function<void(const std::string& path)> make;
};

// Binding creates the socket's file at `path`, and closing the descriptor leaves it there, so the
// readers meet a socket that nobody serves.
void MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The address starts zeroed and its last byte is never copied over, so the path stays
  // null-terminated.
  path.copy(address.sun_path, sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
  ::close(fd);
}

// Each of these trips a plain open and read in its own way: opening a FIFO for reading waits for a
// writer, /dev/zero never ends, and /dev/null passes for an empty file. The two links also require
// the check to judge what the link leads to, not the link itself.
const Stranger kStrangers[] = {
    {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }},
    {"a folder", [](const std::string& p) { fs::create_directory(p); }},
    {"a socket", MakeSocket},
    {"/dev/zero behind a link", [](const std::string& p) { fs::create_symlink("/dev/zero", p); }},
    {"/dev/null behind a link", [](const std::string& p) { fs::create_symlink("/dev/null", p); }},
};

// A read that blocks would otherwise hang the suite.
void AtOnce(const char* what, const std::function<void()>& step) {
  EndsAtAll(what, step);
}

// The three loaders report a refusal differently: ReadLines and LoadPaletteFile throw EInOutError,
// while LoadSample returns 0 as its handle. Each gets its own AtOnce, so a slow one is not hidden
// by the others.
TEST(OnlyRegularFiles, TextFilesPicturesAndSoundsRefuseAnythingElseAtOnce) {
  for (const Stranger& s : kStrangers) {
    TempFolder folder;
    const std::string path = folder.File("Partie.txt");
    s.make(path);
    AtOnce(s.what, [&] {
      try {
        persist::ReadLines(path);
        ADD_FAILURE() << s.what << " was read";
      } catch (const EInOutError& error) {
        EXPECT_EQ(Opening(error.what()), "Accès au fichier refusé") << s.what;
      }
    });
    AtOnce(s.what, [&] {
      try {
        platform::LoadPaletteFile(path);
        ADD_FAILURE() << s.what << " was read as a picture";
      } catch (const EInOutError& error) {
        // For a picture only the path is required in the message; the wording is left open.
        EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << s.what;
      }
    });
    AtOnce(s.what, [&] {
      platform::Headless headless;
      EXPECT_EQ(headless.platform().audio.LoadSample(path), 0) << s.what;
    });
  }
}

// The two files are met at different moments. A bad best scores file must make Start return false,
// so the first game gets its FIFO before Start is called. The slots file is met on the slots
// screen, so the second game gets its FIFO just before that screen is shown.
TEST(OnlyRegularFiles, AFifoInPlaceOfEitherTextFileGivesItsBoxAndNeverBlocks) {
  {
    TestGame game(1, false);
    fs::remove(game.data.File("MeilleurScore.txt"));
    ASSERT_EQ(::mkfifo(game.data.File("MeilleurScore.txt").c_str(), 0666), 0);
    AtOnce("best scores", [&] { EXPECT_FALSE(game.shell->Start()); });
    ASSERT_EQ(game.h.messageBoxes.size(), 1u);
    EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "Accès au fichier refusé");
  }
  TestGame game;
  fs::remove(game.data.File("Partie.txt"));
  ASSERT_EQ(::mkfifo(game.data.File("Partie.txt").c_str(), 0666), 0);
  game.g().GameScreen = game::gsSlots;
  AtOnce("slots", [&] { game.Frames(5); });
  // Five frames ran but one box is expected, so the failed read must not raise a new box on every
  // frame.
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "Accès au fichier refusé");
}

TEST(OnlyRegularFiles, TheRealSoundDeviceRefusesThemTooAndTooLargeASound) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  // SDL picks its audio driver when audio is initialised, so the variable is set before Init. The
  // dummy driver lets the real loading code run on a machine without a sound card.
  platform::Sdl sdl;
  sdl.Init(44100, 32);
  for (const Stranger& s : kStrangers) {
    TempFolder folder;
    const std::string path = folder.File("son.wav");
    s.make(path);
    AtOnce(s.what, [&] { EXPECT_EQ(sdl.LoadSample(path), 0) << s.what; });
  }
  TempFolder folder;
  const std::string path = folder.File("son.wav");
  WriteBytes(path, "RIFF");
  // Extending the file only sets its length. 64 << 20 is 67108864 bytes, and the one byte more
  // puts it just past the limit.
  fs::resize_file(path, (uintmax_t{64} << 20) + 1);
  AtOnce("65 MiB", [&] { EXPECT_EQ(sdl.LoadSample(path), 0); });
  sdl.Shutdown();
  ::unsetenv("SDL_AUDIODRIVER");
}

// Pins the limit from both sides: 4 << 20, or 4194304 bytes, is accepted and 4194305 is refused.
// ReadLines does not interpret the text, so one endless line of sevens will do.
TEST(BoundedReads, ATextFileOver4MiBIsRefusedByName) {
  TempFolder folder;
  const std::string path = folder.File("MeilleurScore.txt");
  WriteBytes(path, std::string(4 << 20, '7'));
  EXPECT_NO_THROW(persist::ReadLines(path)) << "4 MiB exactly is still read";
  WriteBytes(path, std::string((4 << 20) + 1, '7'));
  try {
    persist::ReadLines(path);
    FAIL() << "read";
  } catch (const EInOutError& error) {
    EXPECT_EQ(std::string(error.what()), "Fichier trop volumineux : " + path);
  }
  // A huge sparse file costs nothing to refuse.
  fs::resize_file(path, uintmax_t{8} << 30);
  // The refusal has to come from the file's length, not from reading up to its end. 8 << 30 is
  // 8589934592, more than a 32-bit size can hold, so the length must not be narrowed before it is
  // compared.
  AtOnce("8 GB", [&] { EXPECT_THROW(persist::ReadLines(path), EInOutError); });
}

TEST(BoundedReads, ASoundOver64MiBIsNotLoaded) {
  TempFolder folder;
  const std::string path = folder.File("son.wav");
  WriteBytes(path, "RIFF");
  platform::Headless headless;
  // The headless audio gives a handle even for these four bytes, so the 0 after the resize can
  // only come from the size.
  EXPECT_NE(headless.platform().audio.LoadSample(path), 0);
  fs::resize_file(path, (uintmax_t{64} << 20) + 1);
  EXPECT_EQ(headless.platform().audio.LoadSample(path), 0);
  // The limit is given in bytes. Past it the caller gets EFBIG and no bytes at all, rather than a
  // truncated beginning.
  const platform::FileRead read = platform::ReadRegularFile(path, 64 << 20);
  EXPECT_EQ(read.error, EFBIG);
  EXPECT_TRUE(read.bytes.empty());
}

struct LineEndCase {
  const char* what;
  std::string bytes;
  std::vector<std::string> lines;
};

// An end closes a line and does not open another, so "a\r\nb\r\n" gives two lines, not three. CR
// followed by LF counts once, but in "a\n\rb" the LF closes "a", the CR closes an empty line, and
// "b" needs no end.
TEST(LineEnds, CrLfLfAndCrEachEndALine) {
  const LineEndCase cases[] = {
      {"CR LF", "a\r\nb\r\n", {"a", "b"}},
      {"LF", "a\nb\n", {"a", "b"}},
      {"CR", "a\rb\r", {"a", "b"}},
      {"mixed", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
      {"empty lines of each kind", "\r\n\n\r", {"", "", ""}},
      {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
      {"no end at all", "a", {"a"}},
  };
  for (const auto& c : cases) {
    TempFolder folder;
    WriteBytes(folder.File("f.txt"), c.bytes);
    EXPECT_EQ(persist::ReadLines(folder.File("f.txt")), c.lines) << c.what;
  }
}

// Each row takes three lines, a name, a score and a third number, and the scores run from 1000
// down to 991. Were CR not taken as a line end, the whole file would be a single line and the
// scores would be lost at the next save.
TEST(LineEnds, ACrOnlyBestScoresFileKeepsItsScoresAndIsWrittenBackCrLf) {
  TempFolder folder;
  const std::string path = folder.File("MeilleurScore.txt");
  std::string cr, crlf;
  for (int r = 0; r < 10; ++r) {
    cr += "Nom" + std::to_string(r) + "\r" + std::to_string(1000 - r) + "\r3\r";
    crlf += "Nom" + std::to_string(r) + "\r\n" + std::to_string(1000 - r) + "\r\n3\r\n";
  }
  WriteBytes(path, cr);
  persist::Score scores(path);
  scores.LoadBestScores();
  EXPECT_EQ(scores.BestScores[0].BestScore, 1000);
  EXPECT_EQ(scores.BestScores[9].BestName, "Nom9");
  scores.InsertBestScore(5, "x", "1");  // below row 9: nothing written
  EXPECT_EQ(ReadBytes(path), cr);
  // 995 earns a row, so the whole file is written again, this time with CR LF.
  scores.InsertBestScore(995, "x", "1");
  EXPECT_EQ(scores.BestScores[0].BestScore, 1000) << "the best score survives";
  persist::Score reread(path);
  reread.LoadBestScores();
  EXPECT_EQ(reread.BestScores[0].BestScore, 1000);
  // Rows 0 to 4 hold 1000 to 996, so row 5 is 995 whether the new score goes before or after the
  // equal one already there.
  EXPECT_EQ(reread.BestScores[5].BestScore, 995);
  // The first 15 bytes are exactly row 0, "Nom0", "1000" and "3" with their CR LF: 6 + 6 + 3.
  EXPECT_EQ(ReadBytes(path).substr(0, 15), crlf.substr(0, 15));
}

TEST(BoxTexts, ControlBytesFromAFileShowAsQuestionMarks) {
  // "Vide", "0" in UTF-16 with its byte-order mark, as an editor may save it.
  std::string utf16 = "\xFF\xFE";
  // A null byte after each character gives little-endian UTF-16, matching the mark. The braces
  // build a string of two characters; parentheses would mean a count and a fill character.
  for (char c : std::string("Vide\r\n0\r\n-\r\n")) utf16 += std::string{c, '\0'};
  TestGame game(1, false);
  WriteBytes(game.data.File("MeilleurScore.txt"), utf16);
  EXPECT_FALSE(game.shell->Start());
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  // The CR ends the first line, and the null that follows it stands alone before the LF. The
  // second line, where the score is expected, is therefore one null byte, shown as a single
  // question mark.
  EXPECT_EQ(Opening(game.h.messageBoxes[0].text), "'?' n'est pas une valeur entière correcte");

  try {
    // The length 7 is passed because the null in second place would otherwise end the string.
    // Null, escape and delete each become a question mark, while the printable "[2J" stays as it
    // is.
    persist::StrToInt(std::string("1\0\x1b[2J\x7f", 7));
    FAIL();
  } catch (const EConvertError& error) {
    EXPECT_EQ(Opening(error.what()), "'1??[2J?' n'est pas une valeur entière correcte");
  }
}

// Root may open a file for writing whatever its mode says, so trying to open it is not enough of a
// test. The save has to look at the permission bits, and must leave both bytes and bits as they
// were.
TEST(ReadOnly, AFileNobodyMayWriteIsNeverReplacedEvenByRoot) {
  TempFolder folder;
  const std::string path = folder.File("MeilleurScore.txt");
  persist::Score scores(path);
  scores.ResetBestScores();
  fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const std::string before = ReadBytes(path);
  try {
    scores.InsertBestScore(10, "x", "1");
    FAIL() << "the save was reported as done";
  } catch (const EInOutError& error) {
    EXPECT_EQ(Opening(error.what()), "Accès au fichier refusé");
  }
  EXPECT_EQ(ReadBytes(path), before);
  EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// Replacing a file by renaming needs write permission on the folder only, so the system would
// allow it here. The refusal must come from checking the file itself.
TEST(ReadOnly, AFileTheUserMayNotWriteIsNotReplacedThoughItsFolderIsWritable) {
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string path = folder.File("Partie.txt");
  persist::SauvegardePartie(path).ResetSlots();
  // Owned by root (or the tester) and writable by its owner only.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read);
  const std::string before = ReadBytes(path);
  // The function run as the normal user returns an empty string for success, or else the reason
  // for the failure, which the comparison then prints.
  EXPECT_EQ(AsNormalUser([&]() -> std::string {
              if (::getuid() != kNobody) return "";  // not root: the file is the tester's own
              persist::SauvegardePartie slots(path);
              slots.ReadSlotsFile();
              persist::SavedGame values;
              values.Level = 1;
              try {
                slots.SaveSlot(0, values);
                return "saved over a file the user may not write";
              } catch (const EInOutError& error) {
                return Opening(error.what()) == "Accès au fichier refusé" ? "" : error.what();
              }
            }),
            "");
  EXPECT_EQ(ReadBytes(path), before);
}

// Everything runs as the normal user, who thus owns the file, because root could read it despite
// its mode.
TEST(ReadOnly, AnUnreadableBestScoresFileIsNeverRewritten) {
  TempFolder folder;
  fs::permissions(folder.path(), fs::perms::all);
  const std::string path = folder.File("MeilleurScore.txt");
  EXPECT_EQ(AsNormalUser([&]() -> std::string {
              persist::Score scores(path);
              scores.ResetBestScores();
              scores.InsertBestScore(500, "gardé", "4");
              fs::permissions(path, fs::perms::none);
              try {
                // 900 beats the stored 500, so if the failed read passed for an empty table, this
                // insertion would write over the kept score.
                scores.InsertBestScore(900, "x", "1");
                return "inserted into a file it could not read";
              } catch (const EInOutError& error) {
                if (Opening(error.what()) != "Accès au fichier refusé") return error.what();
              }
              // Reading is allowed again only so that the test can see what the file still holds.
              fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
              persist::Score reread(path);
              reread.LoadBestScores();
              return reread.BestScores[0].BestName == "gardé" ? "" : "the file was rewritten";
            }),
            "");
}

// The first ResetSlots creates the file and the second rewrites it with the chosen bits in place.
// The last set, 0676, shows why they must be set explicitly: under a umask of 022 a newly created
// file would come out as 0654.
TEST(Permissions, ARewrittenFileKeepsItsBits) {
  for (const auto bits : {fs::perms::owner_read | fs::perms::owner_write,
                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read,
                          fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_all |
                              fs::perms::others_read | fs::perms::others_write}) {
    TempFolder folder;
    const std::string path = folder.File("Partie.txt");
    persist::SauvegardePartie slots(path);
    slots.ResetSlots();
    fs::permissions(path, bits);
    slots.ResetSlots();
    EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, bits);
  }
}

// A twin's name is the file's name plus ".tmp", alone or followed by a dash and exactly six
// letters or digits. The other names each miss by one thing: five characters, seven, a dot among
// them, another suffix, or another file's name.
TEST(Twins, OnlyOurOwnTwinsLeftByACrashAreRemoved) {
  TempFolder folder;
  const std::string path = folder.File("Partie.txt");
  persist::SauvegardePartie slots(path);
  slots.ResetSlots();
  const char* ours[] = {"Partie.txt.tmp", "Partie.txt.tmp-a1B2c3", "Partie.txt.tmp-zzzzzz"};
  const char* others[] = {"Partie.txt.tmp-a1B2c",         "Partie.txt.tmp-a1B2c3d",
                          "Partie.txt.tmp-a1.2c3",        "Partie.txt.bak",
                          "MeilleurScore.txt.tmp-a1B2c3", "notes.txt"};
  for (const char* name : ours) WriteBytes(folder.File(name), "half a save");
  for (const char* name : others) WriteBytes(folder.File(name), "the player's");
  // "folder" has six letters, so this name fits the twin pattern, and only its being a directory
  // keeps it from removal.
  fs::create_directory(folder.File("Partie.txt.tmp-folder"));
  slots.ResetSlots();
  for (const char* name : ours) EXPECT_FALSE(fs::exists(folder.File(name))) << name;
  for (const char* name : others) EXPECT_EQ(ReadBytes(folder.File(name)), "the player's") << name;
  EXPECT_TRUE(fs::is_directory(folder.File("Partie.txt.tmp-folder")));
  EXPECT_TRUE(persist::IsTwinName("Partie.txt.tmp-Q9q9Q9", "Partie.txt"));
  // The lock file must outlive the clean-up: a lock belongs to the file that was opened, so a new
  // file under the same name would let two copies hold "the" lock at once.
  EXPECT_FALSE(persist::IsTwinName("Partie.txt.lock", "Partie.txt"));
}

TEST(Twins, AWriteLeavesNothingButTheFileAndItsLock) {
  TempFolder folder;
  persist::SauvegardePartie slots(folder.File("Partie.txt"));
  for (int k = 0; k < 5; ++k) slots.ResetSlots();
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder.path())) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no particular order, so the names are sorted before the exact
  // comparison.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Partie.txt", "Partie.txt.lock"}));
}

}  // namespace
}  // namespace tw::test
