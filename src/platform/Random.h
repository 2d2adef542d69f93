// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>

namespace tw::platform {

// The game's one random generator, seeded once at start-up.
class Random {
 public:
  explicit Random(uint32_t seed = 1) : engine_(seed) {}
  void Seed(uint32_t seed) { engine_.seed(seed); }
  // A uniform integer from 0 to n - 1; 0 when n <= 0.
  int random(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(engine_() % static_cast<uint32_t>(n));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace tw::platform
