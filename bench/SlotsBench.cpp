// SPDX-License-Identifier: GPL-3.0-or-later
// The slots screen with the largest slots file the game accepts: 4 MiB, every one of its 270
// lines as long as the others.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "BenchGame.h"
#include "Spread.h"
#include "persist/SauvegardePartie.h"
#include "platform/files/RegularFile.h"

namespace tw::bench {
namespace {

// A private folder for the player's files, removed when the benchmark ends.
class UserFolder {
 public:
  UserFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tidewolf-bench-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : "";
  }
  ~UserFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  bool Made() const { return !path_.empty(); }
  std::string Dir() const { return path_ + "/"; }

 private:
  std::string path_;
};

void WriteLargestSlotsFile(const std::string& path) {
  constexpr int kLines = persist::kSlotCount * persist::kLinesPerSlot;
  const size_t lineLength = 4 * platform::kMiB / kLines - 2;
  std::ofstream out(path, std::ios::binary);
  for (int line = 0; line < kLines; ++line) {
    out << std::string(lineLength, static_cast<char>('a' + line % 26)) << "\r\n";
  }
}

void WriteScores(const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  for (int row = 0; row < 10; ++row) out << "Vide\r\n0\r\n-\r\n";
}

// One frame of the slots screen in load mode: the file is there, unchanged since the last frame
// and for longer than the file system's clock may step (a file changed just now is read on
// every frame for that long).
void SlotsFrameLargestFile(benchmark::State& state) {
  UserFolder folder;
  if (!folder.Made()) {
    state.SkipWithError("no temporary folder");
    return;
  }
  WriteScores(folder.Dir() + "MeilleurScore.txt");
  WriteLargestSlotsFile(folder.Dir() + "Partie.txt");
  std::this_thread::sleep_for(std::chrono::nanoseconds(platform::kSettleNs) +
                              std::chrono::milliseconds(100));
  BenchGame game(TW_DATA_DIR, 1, folder.Dir());
  game.g().GameScreen = game::gsSlots;
  game.shell->DrawFrame();
  if (game.g().Slots.ReadFailed || !game.h.messageBoxes.empty()) {
    state.SkipWithError("the slots file was not read");
    return;
  }
  for (auto _ : state) game.shell->DrawFrame();
}
BENCHMARK(SlotsFrameLargestFile)->Apply(WithSpread);

}  // namespace
}  // namespace tw::bench
