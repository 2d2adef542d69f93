// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Random.h"

namespace tw::platform {

namespace {
constexpr uint32_t kShift = 397;  // the twister's middle word
constexpr uint32_t kMatrix = 0x9908b0dfu;
constexpr uint32_t kUpper = 0x80000000u;
constexpr uint32_t kSeedFactor = 1812433253u;
}  // namespace

void Random::Seed(uint32_t seed) {
  auto& w = state_.words;
  w[0] = seed;
  for (uint32_t k = 1; k < RandomState::kWords; ++k) {
    w[k] = kSeedFactor * (w[k - 1] ^ (w[k - 1] >> 30)) + k;
  }
  state_.next = RandomState::kWords;
}

void Random::twist() {
  auto& w = state_.words;
  constexpr uint32_t n = RandomState::kWords;
  for (uint32_t k = 0; k < n; ++k) {
    const uint32_t y = (w[k] & kUpper) | (w[(k + 1) % n] & ~kUpper);
    w[k] = w[(k + kShift) % n] ^ (y >> 1) ^ ((y & 1) ? kMatrix : 0);
  }
  state_.next = 0;
}

uint32_t Random::Draw() {
  if (state_.next >= RandomState::kWords) twist();
  uint32_t y = state_.words[state_.next++];
  y ^= y >> 11;
  y ^= (y << 7) & 0x9d2c5680u;
  y ^= (y << 15) & 0xefc60000u;
  y ^= y >> 18;
  return y;
}

bool Random::SetState(const RandomState& state) {
  if (state.next > RandomState::kWords) return false;
  state_ = state;
  return true;
}

}  // namespace tw::platform
