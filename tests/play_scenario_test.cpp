// Replays the play scenarios under tests/scenarios through the simulator: each
// play_NAME.sim must print the lines of play_NAME.expected, in that order, among its output.

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

#include "TestGame.h"

namespace tw::test {
namespace {

namespace fs = std::filesystem;

// Empty lines are dropped, so the expected files may use them for spacing.
std::vector<std::string> readLines(const fs::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

// Both the data and the output go to the scenario's own folder, so one scenario cannot see
// another's files. If the program cannot be started, the result is empty and the expected lines
// count as missing.
std::string runSim(const fs::path& script, const TempFolder& data) {
  const std::string command = std::string(TW_BUILD_DIR) + "/tidewolf-sim --data " +
                              data.path().string() + " --out " + data.path().string() + " " +
                              script.string();
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) output.append(buffer.data(), n);
    pclose(pipe);
  }
  return output;
}

TEST(PlayScenarios, PrintTheirExpectedLinesInOrder) {
  const fs::path folder = fs::path(TW_SOURCE_DIR) / "tests" / "scenarios";
  // A build without the simulator skips the test and does not fail it.
  if (!fs::exists(fs::path(TW_BUILD_DIR) / "tidewolf-sim")) GTEST_SKIP() << "no simulator built";
  int scenarios = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const fs::path script = entry.path();
    // rfind with position 0 can match only at the start of the name.
    if (script.extension() != ".sim" || script.filename().string().rfind("play_", 0) != 0) {
      continue;
    }
    ++scenarios;
    TempFolder data;
    MakeDataFolder(data.path());
    // The stream is shared by the expected lines, so the search for one goes on after the match of
    // the one before. Other lines in between are passed over, but two lines in the wrong order
    // fail.
    std::istringstream output(runSim(script, data));
    std::string line;
    for (const std::string& expected : readLines(fs::path(script).replace_extension(".expected"))) {
      bool found = false;
      while (!found && std::getline(output, line)) found = line == expected;
      EXPECT_TRUE(found) << script.filename() << ": missing or out of order: " << expected;
      // The failed search has read the output to its end, so later lines could not be found
      // either.
      if (!found) break;
    }
  }
  // Without this, a folder with no scenario would pass.
  EXPECT_GT(scenarios, 0);
}

}  // namespace
}  // namespace tw::test
