// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

namespace tw::assetgen {

inline constexpr int kSampleRate = 44100;

using Mono = std::vector<float>;

struct Stereo {
  Mono left, right;
};

int sampleCount(double seconds);
double midiToHz(double note);

// White noise from a fixed seed: the same sound on every run.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float next();  // uniform in [-1, 1)
  double uniform(double lo, double hi);

 private:
  std::uint32_t state_;
};

// Adds `voice` into `mix` from `at` seconds on, growing `mix` if needed.
void mixInto(Mono& mix, const Mono& voice, double at, double gain);

// Scales so that the loudest sample sits at `peak` (linear, 1 = full scale).
void normalise(Mono& sound, double peak);
void normalise(Stereo& sound, double peak);

// Classic state-variable filter, enough for every tone colour the game needs.
class Filter {
 public:
  enum class Mode { LowPass, BandPass, HighPass };
  Filter(Mode mode, double cutoffHz, double resonance);
  void setCutoff(double cutoffHz);
  float process(float in);

 private:
  Mode mode_;
  double f_ = 0, q_;
  double low_ = 0, band_ = 0;
};

}  // namespace tw::assetgen
