// SPDX-License-Identifier: GPL-3.0-or-later
// The game's faces are drawn by the files of the packages it depends on, whatever else the
// machine holds: the texts of every screen keep their widths on a desktop with the printing
// stack's fonts (fonts-urw-base35, whose Nimbus Roman the machine calls "Times").

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>

#include "TestGame.h"
#include "every_screen.h"
#include "platform/text/FaceTable.h"
#include "platform/text/Language.h"
#include "platform/text/Text.h"

namespace tw::test {
namespace {

using platform::DrawnText;
using platform::FaceRow;
using platform::FontStyle;

std::string TablePath(const DrawnText& text) {
  const FaceRow* row = platform::FindFaceRow(text.face);
  if (!row) return "";
  return std::string(row->folder) + "/" + std::string(row->Cut(text.style).file);
}

// A fontconfig set-up of the machine, as FONTCONFIG_FILE gives it to every program.
class MachineFonts {
 public:
  MachineFonts(const TempFolder& folder, const std::string& name,
               const std::vector<std::string>& dirs)
      : file_(folder.File(name + ".conf")) {
    std::ofstream conf(file_);
    conf << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
            "<fontconfig>\n";
    for (const std::string& dir : dirs) conf << "  <dir>" << dir << "</dir>\n";
    // A cache of its own: the machine's may be stale for a folder a package has just filled.
    conf << "  <cachedir>" << folder.File(name + "-cache") << "</cachedir>\n"
         << "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n</fontconfig>\n";
  }

  // From now on fontconfig reads this set-up, as a new run of the game would.
  void Use() const {
    platform::ReleaseFontLibraries();
    setenv("FONTCONFIG_FILE", file_.c_str(), 1);
  }

  // The file the machine itself gives for a face.
  static std::string MatchOf(const char* face) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    FcChar8* path = nullptr;
    if (match && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
      file = reinterpret_cast<const char*>(path);
    }
    if (match) FcPatternDestroy(match);
    return file;
  }

 private:
  std::string file_;
};

constexpr const char* kUrwFolder = "/usr/share/fonts/opentype/urw-base35";

class GameFaces : public ::testing::Test {
 protected:
  void TearDown() override {
    EXPECT_EQ(
        platform::UseLanguage(platform::Language::French, platform::LocaleFolder(TW_BUILD_DIR)),
        "");
    platform::ReleaseFontLibraries();
    unsetenv("FONTCONFIG_FILE");
  }
};

TEST_F(GameFaces, EveryScreenHasTheSameWidthsWithAndWithoutTheUrwFonts) {
  // scripts/setup --tests installs them: without them this test would prove nothing.
  ASSERT_TRUE(std::filesystem::is_directory(kUrwFolder)) << "fonts-urw-base35 is not installed";
  TempFolder folder;
  const MachineFonts without(folder, "without-urw", {"/usr/share/fonts/truetype"});
  const MachineFonts with(folder, "with-urw", {"/usr/share/fonts/truetype", kUrwFolder});
  with.Use();
  ASSERT_TRUE(MachineFonts::MatchOf("Times").starts_with(kUrwFolder))
      << "this machine's own \"Times\" must be Nimbus Roman for the test to mean anything";

  for (auto language : {platform::Language::French, platform::Language::English}) {
    EXPECT_EQ(platform::UseLanguage(language, platform::LocaleFolder(TW_BUILD_DIR)), "");
    without.Use();
    const std::vector<DrawnText> plain = EveryScreensTexts();
    with.Use();
    const std::vector<DrawnText> printing = EveryScreensTexts();

    ASSERT_EQ(plain.size(), printing.size());
    std::set<std::pair<std::string, FontStyle>> faces;
    for (size_t i = 0; i < plain.size(); ++i) {
      const DrawnText& a = plain[i];
      const DrawnText& b = printing[i];
      ASSERT_EQ(a.text, b.text);
      EXPECT_EQ(a.width, b.width) << "\"" << a.text << "\" in " << a.face << " " << a.points << ": "
                                  << a.file << " against " << b.file;
      EXPECT_EQ(a.file, TablePath(a)) << "\"" << a.text << "\" in " << a.face;
      EXPECT_EQ(b.file, TablePath(b)) << "\"" << b.text << "\" in " << b.face;
      faces.insert({a.face, a.style});
    }
    // Both faces in the styles the screens use, the error box's (Times, bold) included.
    EXPECT_TRUE(faces.contains({"Times", FontStyle::Bold}));
    EXPECT_TRUE(faces.contains({"Times", FontStyle::BoldItalic}));
    EXPECT_TRUE(faces.contains({"Times", FontStyle::Regular}));
    EXPECT_TRUE(faces.contains({"Verdana", FontStyle::BoldItalic}));
  }
}

// What the table says of each file's cut is what the file holds: a build without fontconfig
// synthesises bold and italic from the table alone.
TEST_F(GameFaces, TableCutsAreTheFilesOwn) {
  for (const FaceRow& row : platform::kFaceTable) {
    for (auto style : {FontStyle::Regular, FontStyle::Bold, FontStyle::BoldItalic}) {
      const platform::FaceCut& cut = row.Cut(style);
      const std::string path = std::string(row.folder) + "/" + std::string(cut.file);
      int count = 0;
      FcPattern* file =
          FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
      ASSERT_NE(file, nullptr) << path << " (" << row.package << ")";
      int weight = 0, slant = 0;
      FcPatternGetInteger(file, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(file, FC_SLANT, 0, &slant);
      FcPatternDestroy(file);
      EXPECT_EQ(cut.bold, weight >= FC_WEIGHT_DEMIBOLD) << path;
      EXPECT_EQ(cut.italic, slant != FC_SLANT_ROMAN) << path;
    }
  }
}

// A style the face's file lacks is synthesised over it, as the table's cuts say for a build
// without fontconfig: here a face whose every cut is the regular file.
TEST_F(GameFaces, AStyleTheFileLacksIsSynthesised) {
  const FaceRow* times = platform::FindFaceRow("Times");
  ASSERT_NE(times, nullptr);
  const FaceRow rows[] = {{"Only regular", times->package, times->folder, times->regular,
                           times->regular, times->regular}};
  platform::Fonts fonts(rows);
  platform::PaletteEntries palette{};
  palette[1] = {255, 255, 255, 0};
  const auto drawn = [&](FontStyle style) {
    platform::Surface surface(400, 30);
    platform::Canvas canvas(surface, palette, fonts);
    canvas.SetFont("Only regular", 13, style, platform::color::White);
    canvas.TextOut(2, 2, "Cliquez sur une action, puis appuyez sur sa touche.");
    return surface.pixels;
  };
  const auto regular = drawn(FontStyle::Regular), bold = drawn(FontStyle::Bold);
  EXPECT_NE(bold, regular) << "no bold was synthesised";
  EXPECT_NE(drawn(FontStyle::BoldItalic), bold) << "no italic was synthesised";
}

struct FallbackCase {
  const char* what;
  const char* face;
  const char* said;  // a part of the line on stderr
};

// Only where the table's files are missing does the machine's match draw, and the player's
// terminal is told once.
TEST_F(GameFaces, MissingFilesFallBackToTheMachineWithOneLine) {
  static constexpr FaceRow kMissing[] = {{"Times",
                                          "fonts-nowhere",
                                          "/nonexistent/fonts",
                                          {"Serif.ttf", false, false},
                                          {"Serif-Bold.ttf", true, false},
                                          {"Serif-BoldItalic.ttf", true, true}}};
  const FallbackCase cases[] = {
      {"the table's files are missing", "Times",
       "/nonexistent/fonts/Serif-Bold.ttf (fonts-nowhere)"},
      {"a face the table does not name", "Verdana", "Verdana"},
  };
  for (const FallbackCase& c : cases) {
    testing::internal::CaptureStderr();
    platform::Fonts fonts(kMissing);
    std::vector<DrawnText> drawn;
    fonts.RecordDrawnTexts(&drawn);
    platform::Surface surface(200, 100);
    platform::PaletteEntries palette{};
    palette[1] = {255, 255, 255, 0};
    platform::Canvas canvas(surface, palette, fonts);
    for (auto style : {FontStyle::Regular, FontStyle::Bold, FontStyle::BoldItalic}) {
      canvas.SetFont(c.face, 20, style, platform::color::White);
      canvas.TextOut(0, 0, "Niveau");
    }
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.what << ": " << said;
    EXPECT_TRUE(said.starts_with("tidewolf: ")) << c.what << ": " << said;
    EXPECT_NE(said.find(c.said), std::string::npos) << c.what << ": " << said;
    ASSERT_EQ(drawn.size(), 3u) << c.what;
    for (const DrawnText& text : drawn) {
      EXPECT_TRUE(std::filesystem::exists(text.file)) << c.what << ": " << text.file;
      EXPECT_GT(text.width, 0) << c.what;
    }
  }
}

}  // namespace
}  // namespace tw::test
