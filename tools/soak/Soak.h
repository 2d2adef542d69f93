// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A long random game on the headless back end: random keys, mouse moves and clicks on every
// screen, checked after every frame.

#include <cstdint>
#include <functional>
#include <string>

namespace tw::soak {

struct SoakOptions {
  uint64_t frames = 100000;
  uint32_t seed = 1;
  std::string dataFolder;  // pictures and sounds to copy from (a build's data folder)
  // Called every `reportEvery` frames with the frame count and the resident memory in kB.
  uint64_t reportEvery = 0;
  std::function<void(uint64_t frame, long residentKb)> report;
};

struct SoakResult {
  uint64_t frames = 0;
  uint64_t restarts = 0;  // the program ended (the quit answer) and was started again
  long residentStartKb = 0, residentEndKb = 0;
  std::string failure;  // empty when every check held
};

SoakResult RunSoak(const SoakOptions& options);

long ResidentKb();

}  // namespace tw::soak
