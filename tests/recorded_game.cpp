// SPDX-License-Identifier: GPL-3.0-or-later
#include "recorded_game.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestGame.h"

namespace tw::test {

namespace vk = platform::vk;

std::vector<std::string> RunsIn(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().extension() == ".twr") names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<uint8_t> RecordQuickGame(const std::string& folder, int* score) {
  TestGame t;
  t.recording->RecordTo({folder + "/", "0.1.0"});
  t.ClickAt(420, 320);
  t.Ms(3600);
  for (int k = 0; k < 40; ++k) {
    t.Hold(k % 8 < 4 ? vk::Down : vk::Up);
    t.Hold('W');
    t.Frames(2);
    t.Release('W');
    t.Release(vk::Down);
    t.Release(vk::Up);
    t.Frames(3);
    if (k == 10) t.ClickAt(734, 16);  // invincibility
  }
  t.Hold(vk::F2);
  t.Frames(2);
  if (score) *score = t.g().Score;
  const auto runs = RunsIn(folder);
  EXPECT_EQ(runs.size(), 1u);
  if (runs.empty()) return {};
  std::ifstream in(folder + "/" + runs[0], std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

const std::vector<uint8_t>& QuickGame() {
  static const std::vector<uint8_t> bytes = [] {
    TempFolder runs;
    return RecordQuickGame(runs.path().string());
  }();
  return bytes;
}

runs::ReplayFile ReadQuickGame() {
  const auto read = runs::DecodeReplay(QuickGame(), "0.1.0");
  EXPECT_TRUE(read.ok) << read.error;
  return read.run;
}

}  // namespace tw::test
