// SPDX-License-Identifier: GPL-3.0-or-later
// A font file the lettering needs and cannot read stops the generator with a message that says
// which file and which package: another font in its place would letter other pictures.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "canvas.h"
#include "font_file.h"

namespace tw::assetgen::test {
namespace {

namespace fs = std::filesystem;

std::string failureOf(const FontFile& font) {
  Canvas canvas(8, 8);
  try {
    useFont(canvas.cr(), font, 10);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(FontFile, EachFileTheLetteringNamesIsThere) {
  for (const FontFile& font : {kSansBold, kSerifBold}) {
    EXPECT_EQ(failureOf(font), "") << font.file;
  }
}

TEST(FontFile, AMissingOrUnreadableFileIsNamedWithItsPackage) {
  const fs::path folder =
      fs::temp_directory_path() / ("tw-assetgen-fonts-" + std::to_string(getpid()));
  fs::create_directories(folder);
  std::ofstream(folder / "Garbled.ttf") << "not a font";
  const platform::FontPackage package{"fonts-test-only", folder.native()};

  const std::string missing = failureOf({package, "Missing.ttf"});
  EXPECT_EQ(missing, "missing font file " + (folder / "Missing.ttf").string() +
                         " (package fonts-test-only)");
  const std::string garbled = failureOf({package, "Garbled.ttf"});
  EXPECT_TRUE(garbled.starts_with("unreadable font file " + (folder / "Garbled.ttf").string() +
                                  " (package fonts-test-only)"))
      << garbled;
  fs::remove_all(folder);
}

}  // namespace
}  // namespace tw::assetgen::test
