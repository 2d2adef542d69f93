// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

namespace tw::platform {

// The 32-bit Mersenne twister, the very draws of std::mt19937, with its state in our hands:
// a recorded run keeps that state as 624 words and a position, the same bytes whatever
// standard library, compiler or processor made them (the libraries' own texts differ).
struct RandomState {
  static constexpr uint32_t kWords = 624;
  std::array<uint32_t, kWords> words{};
  uint32_t next = kWords;  // the word the next draw tempers; kWords: the words are spent
  bool operator==(const RandomState&) const = default;
};

// The game's one random generator, seeded once at start-up.
class Random {
 public:
  explicit Random(uint32_t seed = 1) { Seed(seed); }
  void Seed(uint32_t seed);
  // A uniform integer from 0 to n - 1; 0 when n <= 0.
  int random(int n) {
    if (n <= 0) return 0;
    return static_cast<int>(Draw() % static_cast<uint32_t>(n));
  }
  uint32_t Draw();
  const RandomState& State() const { return state_; }
  // False, the state unchanged, for a position past the words.
  bool SetState(const RandomState& state);

 private:
  void twist();
  RandomState state_;
};

}  // namespace tw::platform
