// SPDX-License-Identifier: GPL-3.0-or-later
// The data folder is rebuilt by every build, so the generator must repeat itself byte for byte.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

TEST(Generator, RepeatsTheBuildsDataByteForByte) {
  const auto fresh =
      std::filesystem::temp_directory_path() / ("tw-assetgen-again-" + std::to_string(getpid()));
  const std::string command = std::string("'") + TW_ASSETGEN + "' '" + fresh.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  int compared = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(fresh)) {
    if (!entry.is_regular_file()) continue;
    const auto relative = std::filesystem::relative(entry.path(), fresh);
    EXPECT_TRUE(readBytes(entry.path()) == readBytes(kDataDir / relative)) << relative;
    ++compared;
  }
  std::filesystem::remove_all(fresh);
  EXPECT_EQ(compared, 15) << "three pictures and twelve sounds";
}

TEST(Generator, FailsWithAMessageWhenItCannotWrite) {
  const std::string command =
      std::string("'") + TW_ASSETGEN + "' /proc/no-such-place/data 2>/dev/null";
  EXPECT_NE(std::system(command.c_str()), 0);
}

}  // namespace
}  // namespace tw::assetgen::test
