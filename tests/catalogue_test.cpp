// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own reader of translation catalogues: whatever the file holds, a look-up never
// reads outside it, a damaged or strange file is refused with its reason, and the game then
// speaks French and says which catalogue it could not use, at once (a FIFO is never waited on).

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "TestGame.h"
#include "normal_user.h"
#include "platform/text/Catalogue.h"
#include "platform/text/Language.h"
#include "platform/text/Translate.h"
#include "run_program.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

using platform::Catalogue;
using platform::Language;

// Both members are std::string, not C strings, because the size must count the NULs between plural
// forms; MoFile writes that size into its tables.
struct Entry {
  std::string original, translation;  // plural entries hold their forms separated by NULs
};

// Overwrites four bytes in place, so `at + 4` must not pass the end of `bytes`. The shift picks
// the byte for each position: little-endian takes shifts 0, 8, 16, 24 and big-endian 24, 16, 8, 0.
// The word 0x950412de thus becomes de 12 04 95, or 95 04 12 de.
void PutWord(std::string& bytes, size_t at, uint32_t word, bool bigEndian = false) {
  for (int i = 0; i < 4; ++i) {
    const int shift = bigEndian ? 24 - 8 * i : 8 * i;
    bytes[at + i] = static_cast<char>(word >> shift & 0xff);
  }
}

// Reads little-endian words only, from the highest byte down. The cast to unsigned char matters
// where char is signed: a byte such as 0xde would otherwise be sign-extended and set all the
// higher bits of the word.
uint32_t GetWord(const std::string& bytes, size_t at) {
  uint32_t word = 0;
  for (int i = 3; i >= 0; --i) word = word << 8 | static_cast<unsigned char>(bytes[at + i]);
  return word;
}

// A catalogue laid out as msgfmt lays it out: header, originals' table, translations' table,
// a hash table of `hashSize` empty slots, then the strings, each followed by its NUL.
std::string MoFile(const std::vector<Entry>& entries, bool bigEndian = false,
                   uint32_t hashSize = 3) {
  const size_t n = entries.size();
  // The header is seven words, 28 bytes, and each table entry is two words, a length and an
  // offset. With the four entries of kEntries the originals start at 28, the translations at 60
  // and the hash table at 92; its three slots end at 104, where the first string goes. The
  // revision word at 4 keeps the zero it was filled with.
  const size_t originals = 28, translations = originals + 8 * n, hash = translations + 8 * n;
  std::string bytes(hash + 4 * hashSize, '\0');
  PutWord(bytes, 0, 0x950412de, bigEndian);
  PutWord(bytes, 8, static_cast<uint32_t>(n), bigEndian);
  PutWord(bytes, 12, originals, bigEndian);
  PutWord(bytes, 16, translations, bigEndian);
  PutWord(bytes, 20, hashSize, bigEndian);
  PutWord(bytes, 24, hash, bigEndian);
  // Writes the table entry before appending the text, because the size of `bytes` at that moment
  // is the offset where the text will start. The length leaves out the final NUL but counts those
  // inside the text.
  const auto add = [&](size_t table, size_t i, const std::string& text) {
    PutWord(bytes, table + 8 * i, static_cast<uint32_t>(text.size()), bigEndian);
    PutWord(bytes, table + 8 * i + 4, static_cast<uint32_t>(bytes.size()), bigEndian);
    bytes += text;
    bytes += '\0';
  };
  // Entries are written in the order given, without sorting, so the caller must pass the originals
  // already in ascending order.
  for (size_t i = 0; i < n; ++i) add(originals, i, entries[i].original);
  for (size_t i = 0; i < n; ++i) add(translations, i, entries[i].translation);
  return bytes;
}

// The order matters twice. The reader refuses originals that are not sorted, so the empty one,
// whose translation is the header, comes first and the space of "  navire" precedes the capitals.
// The damage cases also count on "Jouer" being entry 2 and "Quitter" entry 3.
const std::vector<Entry> kEntries = {
    {"", "Language: en\nPlural-Forms: nplurals=2; plural=(n != 1);\n"},
    {std::string("  navire\0  navires", 17), std::string("  ship\0  ships", 14)},
    {"Jouer", "Play"},
    {"Quitter", "Quit"},
};

// In either byte order, and at revisions 0 and 1 (whose additions lie past what is read).
TEST(CatalogueReader, FindsTextsAndTheirFormsInEitherByteOrder) {
  for (const auto& [bigEndian, revision] :
       {std::pair{false, 0u}, {true, 0u}, {false, 1u << 16}, {true, 1u << 16 | 1}}) {
    std::string why;
    std::string bytes = MoFile(kEntries, bigEndian);
    PutWord(bytes, 4, revision, bigEndian);
    const auto catalogue = Catalogue::FromBytes(bytes, why);
    ASSERT_TRUE(catalogue) << why << " (revision " << (revision >> 16) << ")";
    EXPECT_STREQ(catalogue->Find("Jouer"), "Play");
    EXPECT_STREQ(catalogue->Find("Quitter"), "Quit");
    EXPECT_EQ(catalogue->Find("Jouez"), nullptr);
    EXPECT_EQ(catalogue->Find("Jouer2"), nullptr);
    EXPECT_EQ(catalogue->Header().substr(0, 12), "Language: en");
    EXPECT_STREQ(catalogue->Find("  navire"), "  ship");
    EXPECT_STREQ(catalogue->FindForm("  navire", 1), "  ships");
    EXPECT_EQ(catalogue->FindForm("  navire", 2), nullptr);
    EXPECT_EQ(catalogue->FindForm("  navires", 0), nullptr);
  }
  std::string why;
  const auto empty = Catalogue::FromBytes(MoFile({}, false, 0), why);
  ASSERT_TRUE(empty) << why;
  EXPECT_EQ(empty->Find("Jouer"), nullptr);
  EXPECT_EQ(empty->Header(), "");
}

// Each damage of a good catalogue, and the reason the reader gives for refusing it.
TEST(CatalogueReader, RefusesEveryFileThatPointsOutsideItself) {
  const std::string good = MoFile(kEntries);
  const size_t n = kEntries.size(), originals = 28, translations = 28 + 8 * n;
  // Each reason is a fragment of the reader's French message, enough to show that the file was
  // refused for the intended damage and not for some other one.
  const struct {
    const char* what;
    std::function<void(std::string&)> damage;
    const char* reason;
  } cases[] = {
      {"an empty file", [](std::string& b) { b.clear(); }, "trop court"},
      {"a header cut short", [](std::string& b) { b.resize(27); }, "trop court"},
      {"another magic number", [](std::string& b) { PutWord(b, 0, 0x12345678); }, "compilé"},
      {"an unknown revision", [](std::string& b) { PutWord(b, 4, 2 << 16); }, "révision 2"},
      {"a count past the end", [](std::string& b) { PutWord(b, 8, 0xffffffff); }, "table"},
      {"the originals' table past the end",
       [](std::string& b) { PutWord(b, 12, static_cast<uint32_t>(b.size() - 8)); },
       "table des textes"},
      {"the translations' table at the largest offset",
       [](std::string& b) { PutWord(b, 16, 0xfffffff8); }, "table des textes"},
      {"the hash table past the end",
       [](std::string& b) { PutWord(b, 24, static_cast<uint32_t>(b.size())); }, "hachage"},
      {"a hash table too large", [](std::string& b) { PutWord(b, 20, 0x40000000); }, "hachage"},
      {"an original's offset past the end",
       [=](std::string& b) { PutWord(b, originals + 8 * 2 + 4, 0xfffffff0); }, "texte n° 2"},
      {"an original's length past the end",
       [=](std::string& b) { PutWord(b, originals + 8 * 2, 0xffffffff); }, "texte n° 2"},
      {"a translation whose length reaches the file's end",
       [=](std::string& b) {
         // The new length makes the text stop exactly at the file's end. Its bytes are all inside
         // the file, but no byte is left for the NUL, so a check on the length alone would let it
         // through.
         const uint32_t offset = GetWord(b, translations + 8 * 3 + 4);
         PutWord(b, translations + 8 * 3, static_cast<uint32_t>(b.size()) - offset);
       },
       "texte n° 3"},
      {"a string without its NUL",
       [=](std::string& b) {
         // The offset plus the length is the place of the closing NUL, here the byte after
         // "Jouer". Overwriting it leaves both table words valid.
         const uint32_t offset = GetWord(b, originals + 8 * 2 + 4);
         b[offset + GetWord(b, originals + 8 * 2)] = 'x';
       },
       "texte n° 2"},
      {"originals out of order",
       [=](std::string& b) {
         // Swaps the whole eight-byte entries, length and offset together, so each still describes
         // a sound string and only the order is broken: "Quitter" now comes before "Jouer".
         const std::string second = b.substr(originals + 8 * 2, 8);
         b.replace(originals + 8 * 2, 8, b.substr(originals + 8 * 3, 8));
         b.replace(originals + 8 * 3, 8, second);
       },
       "désordre"},
  };
  for (const auto& c : cases) {
    // Every case damages its own copy, so the faults do not add up and hide one another.
    std::string bytes = good;
    c.damage(bytes);
    std::string why;
    EXPECT_FALSE(Catalogue::FromBytes(bytes, why)) << c.what;
    EXPECT_NE(why.find(c.reason), std::string::npos) << c.what << ": " << why;
  }
}

// The language spoken is the whole process's: every case ends back in French.
class CatalogueInUse : public ::testing::Test {
 protected:
  // Going back to French needs no catalogue, hence the empty folder and the empty message
  // expected. Without this step a test that loaded English would change the texts seen by the
  // tests after it.
  void TearDown() override { EXPECT_EQ(platform::UseLanguage(Language::French, ""), ""); }

  TempFolder locale;
  std::string Path() const { return platform::CataloguePath(Language::English, locale.File("")); }
  // The language's folder does not exist in a new temporary folder, so it has to be made before
  // the file can be written.
  void Place(const std::string& bytes) const {
    std::filesystem::create_directories(std::filesystem::path(Path()).parent_path());
    WriteBytes(Path(), bytes);
  }
};

TEST_F(CatalogueInUse, CountsTakeTheFormOfTheLanguageSpoken) {
  Place(MoFile(kEntries));
  ASSERT_EQ(platform::UseLanguage(Language::English, locale.File("")), "");
  EXPECT_EQ(platform::CatalogueLanguage(), "en");
  EXPECT_STREQ(_("Jouer"), "Play");
  // The empty text is the key of the catalogue's header, yet asking for its translation must give
  // an empty text and not the header.
  EXPECT_STREQ(_(""), "");
  // The header's rule is n != 1, so 1 alone takes the singular; 0 and -1 take form 1, the plural.
  const struct {
    long long n;
    const char* english;
  } counts[] = {{0, "  ships"}, {1, "  ship"}, {2, "  ships"}, {-1, "  ships"}, {40, "  ships"}};
  for (const auto& c : counts) EXPECT_STREQ(_n("  navire", "  navires", c.n), c.english) << c.n;
  // A text the catalogue lacks stays French, with French's forms.
  EXPECT_STREQ(_n("  sous-marin", "  sous-marins", 1), "  sous-marin");
  EXPECT_STREQ(_n("  sous-marin", "  sous-marins", 2), "  sous-marins");

  ASSERT_EQ(platform::UseLanguage(Language::French, locale.File("")), "");
  EXPECT_STREQ(_("Jouer"), "Jouer");
  EXPECT_EQ(platform::CatalogueLanguage(), "");
  // The same calls now follow the French rule, in which 0 and negative counts take the singular,
  // unlike in English above.
  const struct {
    long long n;
    const char* french;
  } french[] = {{0, "  navire"}, {1, "  navire"}, {2, "  navires"}, {-3, "  navire"}};
  for (const auto& c : french) EXPECT_STREQ(_n("  navire", "  navires", c.n), c.french) << c.n;
}

TEST_F(CatalogueInUse, AFileThatCannotBeUsedLeavesTheGameFrenchAndSaysWhy) {
  std::string damaged = MoFile(kEntries);
  // This offset is eight below 2^32. Adding the 32 bytes of the table in 32-bit arithmetic would
  // wrap round to 24, which looks like a place inside the file; the reader must refuse it all the
  // same.
  PutWord(damaged, 16, 0xfffffff8);
  const struct {
    const char* what;
    std::function<void(const std::string& path)> make;
    const char* reason;
  } cases[] = {
      {"no catalogue", [](const std::string&) {}, "fichier introuvable"},
      {"a damaged catalogue", [&](const std::string& p) { WriteBytes(p, damaged); }, "table"},
      {"a folder", [](const std::string& p) { std::filesystem::create_directory(p); },
       "pas un fichier ordinaire"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
       "pas un fichier ordinaire"},
      {"more than 1 MiB",
       [](const std::string& p) {
         // The content starts as a good catalogue and is only one byte over the limit, so its size
         // is the sole ground for refusing it.
         std::string big = MoFile(kEntries);
         big.resize(platform::kLargestCatalogue + 1);
         WriteBytes(p, big);
       },
       "plus de 1 Mio"},
  };
  for (const auto& c : cases) {
    // Each case needs the path free: a folder or FIFO left by the case before would make the next
    // mkdir, mkfifo or write act on the wrong thing.
    std::filesystem::remove_all(locale.path() / "en");
    std::filesystem::create_directories(std::filesystem::path(Path()).parent_path());
    c.make(Path());
    // Nobody writes to the FIFO, so a plain blocking open for reading would hang here instead of
    // returning a message.
    const std::string said = platform::UseLanguage(Language::English, locale.File(""));
    EXPECT_NE(said.find(Path()), std::string::npos) << c.what << ": " << said;
    EXPECT_NE(said.find(c.reason), std::string::npos) << c.what << ": " << said;
    EXPECT_STREQ(_("Jouer"), "Jouer") << c.what;
    EXPECT_EQ(platform::CatalogueLanguage(), "") << c.what;
  }
}

TEST_F(CatalogueInUse, AnUnreadableCatalogueIsRefusedForANormalUser) {
  Place(MoFile(kEntries));
  // Mode 0200 takes away the right to read. Root is not held by file modes, which is why the check
  // below runs as a normal user.
  ASSERT_EQ(::chmod(Path().c_str(), 0200), 0);
  ::chmod(locale.path().c_str(), 0755);
  // The function gives its verdict as a string, empty for success; otherwise the text says which
  // of the two checks failed and reaches the final comparison.
  const std::string result = AsNormalUser([this]() -> std::string {
    const std::string said = platform::UseLanguage(Language::English, locale.File(""));
    if (said.find("accès au fichier refusé") == std::string::npos) return "said: " + said;
    return std::strcmp(_("Jouer"), "Jouer") == 0 ? "" : "not French";
  });
  EXPECT_EQ(result, "");
}

// The shipped catalogue with one of its header or table words set at random, 200 times: each
// is refused or read, and the texts looked up, without a crash (in a process of its own, so a
// crash is a failure, not the end of the suite).
TEST_F(CatalogueInUse, RandomlyDamagedCataloguesNeverCrash) {
  const auto shipped =
      ReadBytes(platform::CataloguePath(Language::English, TW_BUILD_DIR "/locale"));
  // The rounds below read the word at 8 and pick a place among the header's words, so a missing or
  // cut catalogue must stop the test here.
  ASSERT_GT(shipped.size(), 28u);
  const std::vector<const char*> texts = {"",     "Jouer", "Quitter", "Fichier introuvable",
                                          "Aide", "Vide",  "OUI",     "zzz"};
  const std::string result = InChildProcess([&]() -> std::string {
    // The fixed seed gives the same sequence of damage on each run, so a failure can be repeated.
    std::mt19937 random(23);
    int refused = 0;
    for (int round = 0; round < 200; ++round) {
      std::string bytes = shipped;
      // The word at 8 is the number of texts, and two tables of 8 bytes each per text follow the
      // 28-byte header. Four texts would give 92, so the places drawn would be the multiples of 4
      // from 0 to 88. The cap at four bytes before the end keeps PutWord inside the string.
      const uint32_t tables = std::min<uint32_t>(28 + 16 * GetWord(bytes, 8), bytes.size() - 4);
      const size_t at = std::uniform_int_distribution<uint32_t>(0, tables / 4 - 1)(random) * 4;
      PutWord(bytes, at, static_cast<uint32_t>(random()));
      Place(bytes);
      const std::string said = platform::UseLanguage(Language::English, locale.File(""));
      if (!said.empty()) ++refused;
      for (const char* text : texts) {
        // No text from the catalogue can be longer than the file holding it, so a greater length
        // means that the look-up ran past the end.
        if (std::strlen(_(text)) > bytes.size()) return "a text longer than the file";
        (void)_n(text, text, round);
      }
      (void)platform::CatalogueLanguage();
    }
    // At least one refusal is required, or the rounds would prove nothing about damaged files.
    return refused > 0 ? "" : "no damage was found";
  });
  EXPECT_EQ(result, "");
}

// The program itself, beside a catalogue it cannot use: `--help` in French at once, with a
// line on stderr naming the catalogue.
TEST(CatalogueAtStart, HelpWithACatalogueThatCannotBeUsed) {
  TempFolder folder;
  // The program is copied so that it looks for `locale` beside the copy, where the test can put
  // bad files without touching the build's own catalogue.
  std::filesystem::copy_file(TW_BUILD_DIR "/tidewolf", folder.File("tidewolf"));
  const std::string mo = platform::CataloguePath(Language::English, folder.File("locale"));
  std::filesystem::create_directories(std::filesystem::path(mo).parent_path());
  const auto shipped =
      ReadBytes(platform::CataloguePath(Language::English, TW_BUILD_DIR "/locale"));
  std::string badOffset = shipped;
  // The word at 16 is where the translations' table starts; the second word of entry 5 is that
  // text's offset, which now points far outside the file.
  PutWord(badOffset, GetWord(shipped, 16) + 8 * 5 + 4, 0xfffffff0);
  const struct {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"a bad offset", [&] { WriteBytes(mo, badOffset); }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(mo.c_str(), 0666), 0); }},
      {"an oversized file",
       [&] {
         std::string big = shipped;
         big.resize(platform::kLargestCatalogue + 1);
         WriteBytes(mo, big);
       }},
      {"no catalogue", [] {}},
  };
  for (const auto& c : cases) {
    // Removing the last case's file comes first: mkfifo fails on an existing path, and opening a
    // leftover FIFO for writing would wait for a reader.
    std::filesystem::remove(mo);
    c.make();
    const Outcome run = RunProgram(folder.File("tidewolf"), {"--lang", "en", "--help"});
    EXPECT_EQ(run.status, 0) << c.what << ": " << run.errors;
    // The space before the colon tells the French usage from the English "Usage:", so this prefix
    // shows which language was spoken.
    EXPECT_EQ(run.output.rfind("Usage : tidewolf", 0), 0u) << c.what << ": " << run.output;
    EXPECT_NE(run.errors.find(mo), std::string::npos) << c.what << ": " << run.errors;
  }
  // The same copy with the good catalogue must speak English and leave stderr empty, which shows
  // that the French above came from the bad files and not from the way the program was copied.
  WriteBytes(mo, shipped);
  const Outcome good = RunProgram(folder.File("tidewolf"), {"--lang", "en", "--help"});
  EXPECT_EQ(good.status, 0);
  EXPECT_EQ(good.output.rfind("Usage: tidewolf", 0), 0u) << good.output;
  EXPECT_EQ(good.errors, "");
}

}  // namespace
}  // namespace tw::test
