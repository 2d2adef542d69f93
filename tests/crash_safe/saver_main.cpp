// SPDX-License-Identifier: GPL-3.0-or-later
// The kill test's saver: saves slots and best scores in a loop, the way the game saves them,
// until it is killed. Started again, it reads the files back, prints "ready" and goes on from
// the newest save.
//
//   tidewolf-crash-saver FOLDER             saves through the game's own code
//   tidewolf-crash-saver FOLDER --in-place  rewrites the best-scores file where it stands,
//                                           slowly, as a naive saver would: the kill test
//                                           must catch it
//   tidewolf-crash-saver FOLDER --copy C    saves as copy C (0 or 1) of two saving at once
//                                           (SharedSaves.h), then ends

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "SaveHistory.h"
#include "SharedSaves.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/Utf8Path.h"

namespace {

namespace fs = std::filesystem;
using namespace tw;

// Truncates and rewrites a file line by line, pausing between lines, so that a kill is
// likely to land while only part of it is written.
void WriteInPlace(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (size_t start = 0; start < bytes.size();) {
    const size_t end = bytes.find('\n', start) + 1;
    out.write(bytes.data() + start, static_cast<std::streamsize>(end - start));
    out.flush();
    std::this_thread::sleep_for(std::chrono::microseconds(200));
    start = end;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments = platform::ProgramArguments(argc, argv);
  const size_t count = arguments.size();
  const bool inPlace = count == 3 && arguments[2] == "--in-place";
  const bool copy =
      count == 4 && arguments[2] == "--copy" && (arguments[3] == "0" || arguments[3] == "1");
  if (count != 2 && !inPlace && !copy) {
    std::fprintf(stderr, "usage: tidewolf-crash-saver FOLDER [--in-place | --copy 0|1]\n");
    return 2;
  }
  const fs::path folder = platform::PathOf(arguments[1]);
  if (copy) {
    try {
      crashsafe::SaveAsCopy(platform::Utf8Of(folder / crashsafe::kSlotsFile),
                            platform::Utf8Of(folder / crashsafe::kScoresFile),
                            std::stoi(arguments[3]));
      return 0;
    } catch (const std::exception& error) {
      std::fprintf(stderr, "copy %s: %s\n", arguments[3].c_str(), error.what());
      return 1;
    }
  }
  persist::SauvegardePartie slots(platform::Utf8Of(folder / crashsafe::kSlotsFile));
  persist::Score scores(platform::Utf8Of(folder / crashsafe::kScoresFile));
  slots.ReadSlotsFile();
  scores.LoadBestScores();

  // The kill test times its kill from here, whatever start-up took.
  std::fputs("ready\n", stdout);
  std::fflush(stdout);

  int newest = 0;
  for (int s = 0; s < persist::kSlotCount; ++s) newest = std::max(newest, slots.Load(s).Score);
  // Killed between the two writes of a save: the score of that save is still to be written.
  if (scores.BestScores[0].BestScore < newest) {
    scores.InsertBestScore(newest, crashsafe::NameOfSave(newest), crashsafe::LevelOfSave(newest));
  }

  for (int k = newest + 1;; ++k) {
    slots.SaveSlot(crashsafe::SlotOfSave(k), crashsafe::SavedGameOfSave(k));
    if (inPlace) {
      WriteInPlace(scores.Path(), crashsafe::ScoresFileAfter(k));
    } else {
      scores.InsertBestScore(k, crashsafe::NameOfSave(k), crashsafe::LevelOfSave(k));
    }
  }
}
