// SPDX-License-Identifier: GPL-3.0-or-later
// tidewolf-soak: a long random game, checked after every frame.
//   tidewolf-soak [--frames N] [--seed N] [--data DIR]

#include <filesystem>
#include <iostream>
#include <string>

#include "Soak.h"

int main(int argc, char** argv) {
  tw::soak::SoakOptions options;
  std::error_code error;
  // With the error argument a failed read gives an empty path instead of throwing, and the default
  // then becomes "data" relative to the current directory.
  const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  options.dataFolder = (self.parent_path() / "data").string();
  // Arguments are taken as name and value pairs; the bound keeps argv[i + 1] inside the array.
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--frames")
      options.frames = std::stoull(value);
    else if (name == "--seed")
      options.seed = static_cast<uint32_t>(std::stoul(value));
    else if (name == "--data")
      options.dataFolder = value;
    else {
      std::cerr << "usage: tidewolf-soak [--frames N] [--seed N] [--data DIR]\n";
      // Exit codes: 2 for an unknown option, 1 for a failed run, 0 when the run passes.
      return 2;
    }
  }
  // A run of 250000 frames prints at 100000 and 200000; endl flushes, so progress shows at once.
  options.reportEvery = 100000;
  options.report = [](uint64_t frame, long kb) {
    std::cout << "frame " << frame << ": resident " << kb << " kB" << std::endl;
  };
  const auto result = tw::soak::RunSoak(options);
  std::cout << result.frames << " frames, " << result.restarts << " restarts; resident "
            << result.residentStartKb << " kB at the start, " << result.residentEndKb
            << " kB at the end\n";
  if (!result.failure.empty()) {
    std::cout << "FAILED: " << result.failure << "\n";
    return 1;
  }
  std::cout << "every check held\n";
  return 0;
}
