// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <random>
#include <sstream>
#include <string>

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
  // The generator's whole state as the standard library writes it (numbers and spaces), so a
  // recorded run starts from the very draws its game made.
  std::string State() const {
    std::ostringstream out;
    out << engine_;
    return out.str();
  }
  // False, the state unchanged, when `state` is not one that State gave.
  bool SetState(const std::string& state) {
    std::istringstream in(state);
    std::mt19937 read;
    in >> read;
    if (in.fail()) return false;
    std::ostringstream again;
    again << read;
    // Only a state written whole, as State writes it, with every number in range.
    if (again.str() != state) return false;
    engine_ = read;
    return true;
  }

 private:
  std::mt19937 engine_;
};

}  // namespace tw::platform
