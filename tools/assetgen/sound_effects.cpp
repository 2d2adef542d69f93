// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tw::assetgen {
namespace {

// The mixer adds every channel and clips the sum, so every effect leaves headroom: it peaks at
// -12 dBFS, just over the music, which it still stands clear of.
constexpr double kPeak = 0.25;
// Explosions pile up: in a heavy battle ten may ring at once over the music and a weapon loop,
// and the five or six a burst of kills starts in one mixing buffer add up in phase. They peak
// 4.5 dB lower (-16.5 dBFS).
constexpr double kExplosionPeak = 0.15;
// The weapon loops sound for seconds on end under everything else: a steady tone at the
// effects' peak would drown them, so they sit lower (-17 dBFS).
constexpr double kLoopPeak = 0.14;
constexpr double kTwoPi = 2 * M_PI;
constexpr double kDeclick = 0.005;  // every voice fades out over its last 5 ms

double declick(double t, double seconds) {
  return std::min(1.0, (seconds - t) / kDeclick);
}

// A sine whose pitch glides exponentially from f0 to f1 over its length, with an exponential
// decay: the core of thumps, booms and bubbles.
Mono glide(double seconds, double f0, double f1, double decay) {
  Mono out(sampleCount(seconds));
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = f0 * std::pow(f1 / f0, t / seconds);
    phase += kTwoPi * f / kSampleRate;
    out[i] = static_cast<float>(std::sin(phase) * std::exp(-t / decay) * declick(t, seconds));
  }
  return out;
}

// Noise through a filter whose cutoff glides from c0 to c1, with attack and decay.
Mono noiseBurst(Noise& noise, double seconds, Filter::Mode mode, double c0, double c1,
                double attack, double decay) {
  Mono out(sampleCount(seconds));
  Filter filter(mode, c0, 1.2);
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    filter.setCutoff(c0 * std::pow(c1 / c0, t / seconds));
    const double env = std::min(1.0, t / attack) * std::exp(-t / decay) * declick(t, seconds);
    out[i] = static_cast<float>(filter.process(noise.next()) * env);
  }
  return out;
}

// A rising blip: one bubble escaping.
Mono bubbleBlip(double f0) {
  return glide(0.05, f0, f0 * 2.2, 0.018);
}

Mono torpedoLaunch() {
  Noise noise(101);
  Mono out;
  mixInto(out, glide(0.3, 170, 45, 0.08), 0, 1.0);
  mixInto(out, noiseBurst(noise, 0.45, Filter::Mode::LowPass, 2400, 300, 0.02, 0.12), 0.0, 0.7);
  mixInto(out, bubbleBlip(500), 0.12, 0.35);
  mixInto(out, bubbleBlip(700), 0.19, 0.3);
  mixInto(out, bubbleBlip(600), 0.27, 0.25);
  normalise(out, kPeak);
  return out;
}

Mono applause() {
  // Hundreds of short band-passed claps, thick in the middle, thinning out at the end.
  Noise noise(202);
  Mono out(sampleCount(3.6), 0.0f);
  for (int i = 0; i < 700; ++i) {
    const double u = noise.uniform(0, 1);
    const double at = u < 0.85 ? noise.uniform(0.05, 2.2) : noise.uniform(2.2, 3.3);
    const double centre = noise.uniform(900, 2600);
    mixInto(out, noiseBurst(noise, 0.03, Filter::Mode::BandPass, centre, centre, 0.001, 0.006), at,
            noise.uniform(0.4, 1.0));
  }
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    out[i] = static_cast<float>(out[i] * std::min(1.0, t / 0.25) *
                                (t > 2.3 ? std::exp(-(t - 2.3) / 0.45) : 1.0));
  }
  normalise(out, kPeak);
  return out;
}

Mono klaxon(double seconds) {
  // The dive horn: a buzzy tone sliding upward, through a horn-like band-pass.
  Mono out(sampleCount(seconds));
  Filter body(Filter::Mode::BandPass, 900, 2.5);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double f = 260 + 160 * std::min(1.0, t / (seconds * 0.6));
    phase += f / kSampleRate;
    const double saw = 2 * (phase - std::floor(phase)) - 1;
    const double env = std::min(1.0, t / 0.03) * std::min(1.0, (seconds - t) / 0.08);
    out[i] = static_cast<float>(body.process(static_cast<float>(saw)) * env);
  }
  return out;
}

Mono dive() {
  Noise noise(303);
  Mono out;
  mixInto(out, klaxon(0.55), 0.0, 1.0);
  mixInto(out, klaxon(0.55), 0.7, 1.0);
  mixInto(out, noiseBurst(noise, 2.2, Filter::Mode::LowPass, 300, 120, 0.4, 1.2), 1.2, 0.9);
  for (int i = 0; i < 40; ++i) {
    mixInto(out, bubbleBlip(noise.uniform(300, 1100)), noise.uniform(1.3, 3.1),
            noise.uniform(0.15, 0.35));
  }
  normalise(out, kPeak);
  return out;
}

Mono underwaterBlast(Noise& noise, double length) {
  Mono out;
  mixInto(out, noiseBurst(noise, 0.03, Filter::Mode::HighPass, 800, 800, 0.001, 0.01), 0, 0.5);
  mixInto(out, glide(length * 0.6, 70, 28, length * 0.25), 0, 1.0);
  mixInto(out, noiseBurst(noise, length, Filter::Mode::LowPass, 900, 90, 0.005, length * 0.3), 0,
          1.2);
  return out;
}

Mono explosion() {
  Noise noise(404);
  Mono out = underwaterBlast(noise, 1.8);
  for (int i = 0; i < 14; ++i) {
    mixInto(out, bubbleBlip(noise.uniform(200, 600)), noise.uniform(0.3, 1.5), 0.12);
  }
  normalise(out, kExplosionPeak);
  return out;
}

Mono airRaid() {
  Noise noise(505);
  Mono out(sampleCount(1.8), 0.0f);
  // Engines overhead: two slightly detuned buzzes beating, fading as the bombers pass.
  double p1 = 0, p2 = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    p1 += 92.0 / kSampleRate;
    p2 += 94.5 / kSampleRate;
    const double buzz = (p1 - std::floor(p1)) + (p2 - std::floor(p2)) - 1;
    out[i] = static_cast<float>(buzz * 0.35 * std::sin(M_PI * t / 1.8));
  }
  // The falling whistle, then the bombs striking one after another.
  Mono whistle(sampleCount(1.3));
  double phase = 0;
  for (std::size_t i = 0; i < whistle.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += kTwoPi * (1900 - 1300 * t / 1.3) / kSampleRate;
    whistle[i] = static_cast<float>(std::sin(phase) * std::min(1.0, t / 0.2) * 0.5);
  }
  mixInto(out, whistle, 0.4, 1.0);
  for (double at : {1.7, 2.05, 2.35, 2.8}) mixInto(out, underwaterBlast(noise, 1.1), at, 0.8);
  normalise(out, kPeak);
  return out;
}

// A brass note: a sawtooth whose brightness opens with the attack, with a little vibrato.
Mono brass(double note, double seconds) {
  Mono out(sampleCount(seconds));
  Filter tone(Filter::Mode::LowPass, 400, 1.1);
  const double f = midiToHz(note);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += f * (1 + 0.006 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.3)) / kSampleRate;
    const double saw = 2 * (phase - std::floor(phase)) - 1;
    tone.setCutoff(400 + 3200 * std::min(1.0, t / 0.05) * std::exp(-t / 0.6));
    const double env = std::min(1.0, t / 0.02) * std::min(1.0, (seconds - t) / 0.06);
    out[i] = static_cast<float>(tone.process(static_cast<float>(saw)) * env);
  }
  return out;
}

Mono winner() {
  // Da-da-da-daaa, then the tonic chord held high.
  struct Note {
    double at, note, length;
  };
  constexpr std::array<Note, 10> kFanfare{{{0.0, 67, 0.16},
                                           {0.18, 67, 0.16},
                                           {0.36, 67, 0.16},
                                           {0.54, 72, 0.5},
                                           {1.08, 71, 0.2},
                                           {1.3, 72, 0.2},
                                           {1.52, 76, 1.8},
                                           {1.52, 72, 1.8},
                                           {1.52, 67, 1.8},
                                           {1.52, 48, 1.8}}};
  Mono out;
  for (const Note& n : kFanfare) mixInto(out, brass(n.note, n.length), n.at, 0.5);
  Noise noise(606);
  for (double at : {0.54, 1.52}) {
    mixInto(out, noiseBurst(noise, 0.8, Filter::Mode::HighPass, 5000, 5000, 0.002, 0.25), at, 0.3);
  }
  normalise(out, kPeak);
  return out;
}

Mono fuelPump() {
  // Four strokes of the pump, each a gulp of fuel, then the tank topping off.
  Noise noise(707);
  Mono out;
  for (int i = 0; i < 4; ++i) {
    const double at = i * 0.32;
    mixInto(out, glide(0.22, 90, 150, 0.1), at, 0.8);
    mixInto(out, noiseBurst(noise, 0.2, Filter::Mode::BandPass, 500, 1400, 0.03, 0.06), at + 0.05,
            1.4);
  }
  mixInto(out, glide(0.4, 1200, 1200, 0.12), 1.35, 0.35);
  normalise(out, kPeak);
  return out;
}

// A struck piece of metal: inharmonic partials dying fast.
Mono clank(double base, double decay) {
  constexpr std::array<double, 4> kRatios{1.0, 2.76, 4.1, 5.9};
  Mono out(sampleCount(decay * 5));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double v = 0;
    for (std::size_t k = 0; k < kRatios.size(); ++k) {
      v += std::sin(kTwoPi * base * kRatios[k] * t) * std::exp(-t * (k + 1) / decay) / (k + 1);
    }
    out[i] = static_cast<float>(v);
  }
  return out;
}

Mono missileReload() {
  Noise noise(808);
  Mono out;
  for (int i = 0; i < 5; ++i) {
    mixInto(out, noiseBurst(noise, 0.02, Filter::Mode::HighPass, 3000, 3000, 0.0005, 0.004),
            i * 0.07, 0.6);
  }
  mixInto(out, clank(310, 0.12), 0.38, 1.0);
  mixInto(out, glide(0.15, 120, 70, 0.05), 0.38, 0.8);
  mixInto(out, clank(520, 0.06), 0.62, 0.6);
  normalise(out, kPeak);
  return out;
}

// Two short low buzzes, the second lower: the shop's "no". Square waves through a low-pass,
// so it reads as a refusal without the weight of a blast.
Mono refusal() {
  struct Buzz {
    double at, pitch, seconds;
  };
  Mono out;
  for (const Buzz& b : {Buzz{0.0, 196, 0.12}, Buzz{0.13, 147, 0.22}}) {
    Mono buzz(sampleCount(b.seconds));
    Filter tone(Filter::Mode::LowPass, 1400, 0.9);
    double phase = 0;
    for (std::size_t i = 0; i < buzz.size(); ++i) {
      const double t = static_cast<double>(i) / kSampleRate;
      phase += b.pitch / kSampleRate;
      const double square = phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
      const double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.05) * declick(t, b.seconds);
      buzz[i] = static_cast<float>(tone.process(static_cast<float>(square)) * env);
    }
    mixInto(out, buzz, b.at, 1.0);
  }
  normalise(out, kPeak);
  return out;
}

Mono superFastLoop() {
  // Six identical zaps in half a second, each dying out before the next, so the loop is seamless.
  constexpr int kShots = 6;
  const int period = sampleCount(0.5) / kShots;
  Mono zap(period, 0.0f);
  double phase = 0;
  const int length = sampleCount(0.06);
  Filter tone(Filter::Mode::LowPass, 3500, 0.9);
  for (int i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    phase += (1500 * std::pow(0.25, t / 0.06)) / kSampleRate;
    const double square = phase - std::floor(phase) < 0.5 ? 1.0 : -1.0;
    zap[i] = static_cast<float>(tone.process(static_cast<float>(square)) * std::exp(-t / 0.018) *
                                std::min(1.0, t / 0.001));
  }
  Mono out;
  for (int s = 0; s < kShots; ++s) out.insert(out.end(), zap.begin(), zap.end());
  normalise(out, kLoopPeak);
  return out;
}

Mono laserLoop() {
  // Every frequency and wobble completes whole cycles in the loop's one second.
  Mono out(kSampleRate);
  for (int i = 0; i < kSampleRate; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double hum = 0;
    for (int h = 1; h <= 6; ++h) hum += std::sin(kTwoPi * 110 * h * t) / h;
    const double whine = std::sin(kTwoPi * 880 * t - 4.0 * std::cos(kTwoPi * 8 * t));
    const double tremolo = 0.8 + 0.2 * std::sin(kTwoPi * 16 * t);
    out[i] = static_cast<float>((0.5 * hum + 0.4 * whine) * tremolo);
  }
  normalise(out, kLoopPeak);
  return out;
}

}  // namespace

std::vector<NamedSound> makeSoundEffects() {
  std::vector<NamedSound> sounds;
  sounds.push_back({"tir_joueur.wav", torpedoLaunch()});
  sounds.push_back({"applause.wav", applause()});
  sounds.push_back({"dive.wav", dive()});
  sounds.push_back({"explosion.wav", explosion()});
  sounds.push_back({"RaidAerien.wav", airRaid()});
  sounds.push_back({"winner.wav", winner()});
  sounds.push_back({"c_fuel.wav", fuelPump()});
  sounds.push_back({"c_missile.wav", missileReload()});
  sounds.push_back({"refus.wav", refusal()});
  sounds.push_back({"fast.wav", superFastLoop()});
  sounds.push_back({"Laser.wav", laserLoop()});
  return sounds;
}

}  // namespace tw::assetgen
