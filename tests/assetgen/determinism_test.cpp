// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder is rebuilt by every build, so the generator must repeat itself byte for byte,
// on any machine: whatever fonts the machine's font matching offers, the lettering is the same.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <fstream>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

namespace fs = std::filesystem;

// A machine the generator may run on: what its fontconfig offers, as FONTCONFIG_FILE tells every
// program, and the settings of its environment.
struct Machine {
  const char* name;
  const char* fontFolders;  // the <dir> elements, or nullptr for the machine's own set-up
  const char* environment;
};

void PrintTo(const Machine& machine, std::ostream* out) {
  *out << machine.name;
}

constexpr Machine kMachines[] = {
    {"Own", nullptr, ""},
    {"NoFonts", "", ""},
    // The printing stack's fonts only, as on a desktop whose cache lost DejaVu: "DejaVu Sans"
    // then matches Nimbus Sans.
    {"OnlyUrw",
     "<dir>/usr/share/fonts/opentype/urw-base35</dir><dir>/usr/share/fonts/type1/urw-base35</dir>",
     ""},
    // A desktop that has FreeType darken the stems of the glyphs it hints lightly.
    {"DarkerStems", nullptr, "FREETYPE_PROPERTIES=autofitter:no-stem-darkening=0 "},
};

class Generator : public ::testing::TestWithParam<Machine> {
 protected:
  void SetUp() override { fs::create_directories(folder_); }
  void TearDown() override { fs::remove_all(folder_); }

  // The environment of a run: its settings, and the machine's fonts or a set-up of the test's.
  std::string environment() const {
    const std::string settings = GetParam().environment;
    if (!GetParam().fontFolders) return settings;
    const fs::path conf = folder_ / "fonts.conf";
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n"
                           "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>"
                        << GetParam().fontFolders << "<cachedir>" << (folder_ / "cache").string()
                        << "</cachedir></fontconfig>\n";
    return settings + "FONTCONFIG_FILE='" + conf.string() + "' ";
  }

  void run(const std::string& arguments) const {
    const std::string command = environment() + "'" + TW_ASSETGEN + "' " + arguments;
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  const fs::path folder_ =
      fs::temp_directory_path() / ("tw-assetgen-again-" + std::to_string(getpid()));
};

TEST_P(Generator, RepeatsTheBuildsDataByteForByte) {
  const fs::path fresh = folder_ / "data";
  run("'" + fresh.string() + "'");
  // Each translation's lettering too: it is nearly all text.
  int letterings = 0;
  for (const auto& entry : fs::directory_iterator(kDataDir / "Images")) {
    if (!entry.is_directory()) continue;
    const std::string language = entry.path().filename().string();
    run("--lettering " + language + " '" + TW_LOCALE_DIR + "' '" +
        (fresh / "Images" / language).string() + "'");
    ++letterings;
  }
  EXPECT_GE(letterings, 1);

  int compared = 0;
  for (const auto& entry : fs::recursive_directory_iterator(fresh)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = fs::relative(entry.path(), fresh);
    EXPECT_TRUE(readBytes(entry.path()) == readBytes(kDataDir / relative)) << relative;
    ++compared;
  }
  EXPECT_EQ(compared, 15 + letterings) << "three pictures, twelve sounds and the letterings";
}

INSTANTIATE_TEST_SUITE_P(AnyMachine, Generator, ::testing::ValuesIn(kMachines),
                         [](const auto& machine) { return std::string(machine.param.name); });

TEST(GeneratorErrors, FailsWithAMessageWhenItCannotWrite) {
  const std::string command =
      std::string("'") + TW_ASSETGEN + "' /proc/no-such-place/data 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace tw::assetgen::test
