// SPDX-License-Identifier: GPL-3.0-or-later
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace tw::assetgen {

// Turns seconds and note numbers into sample counts and frequencies, makes noise, filters samples
// one at a time and sums voices into a buffer. Noise and Filter carry state between calls, so
// their output depends on call order. Sums are not limited while mixing; normalise brings a buffer
// to a chosen peak.
int sampleCount(double seconds) {
  return static_cast<int>(std::lround(seconds * kSampleRate));
}

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880.
double midiToHz(double note) {
  return 440.0 * std::pow(2.0, (note - 69) / 12);
}

float Noise::next() {
  // A zero state would stay zero under these shifts, so the constructor replaces a zero seed with
  // 1.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ / 2147483648.0 - 1.0);
}

double Noise::uniform(double lo, double hi) {
  return lo + (hi - lo) * (next() + 1.0) / 2.0;
}

void mixInto(Mono& mix, const Mono& voice, double at, double gain) {
  const auto start = static_cast<std::size_t>(sampleCount(at));
  if (mix.size() < start + voice.size()) mix.resize(start + voice.size(), 0.0f);
  for (std::size_t i = 0; i < voice.size(); ++i) {
    mix[start + i] += static_cast<float>(voice[i] * gain);
  }
}

namespace {

float peakOf(const Mono& s) {
  float peak = 0;
  for (float v : s) peak = std::max(peak, std::abs(v));
  return peak;
}

void scale(Mono& s, double factor) {
  for (float& v : s) v = static_cast<float>(v * factor);
}

}  // namespace

void normalise(Mono& sound, double peak) {
  const float current = peakOf(sound);
  // Silence is left alone, which avoids dividing by zero.
  if (current > 0) scale(sound, peak / current);
}

void normalise(Stereo& sound, double peak) {
  // One shared factor keeps the balance: peaks 0.5 and 0.25 become 1 and 0.5.
  const float current = std::max(peakOf(sound.left), peakOf(sound.right));
  if (current > 0) {
    scale(sound.left, peak / current);
    scale(sound.right, peak / current);
  }
}

Filter::Filter(Mode mode, double cutoffHz, double resonance) : mode_(mode), q_(1.0 / resonance) {
  setCutoff(cutoffHz);
}

void Filter::setCutoff(double cutoffHz) {
  // Clamped below a sixth of the rate, where this filter stays stable.
  const double hz = std::clamp(cutoffHz, 10.0, kSampleRate / 6.0);
  // At the upper clamp this is 2 * sin(pi / 6) = 1.
  f_ = 2 * std::sin(M_PI * hz / kSampleRate);
}

float Filter::process(float in) {
  // The order matters: low takes the previous band, high the new low, and band is updated last.
  low_ += f_ * band_;
  const double high = in - low_ - q_ * band_;
  band_ += f_ * high;
  switch (mode_) {
    case Mode::LowPass:
      return static_cast<float>(low_);
    case Mode::BandPass:
      return static_cast<float>(band_);
    case Mode::HighPass:
      break;
  }
  return static_cast<float>(high);
}

}  // namespace tw::assetgen
