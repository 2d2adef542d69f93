// SPDX-License-Identifier: GPL-3.0-or-later
// Every sound the game opens decodes, lasts a sensible time and leaves the mixer headroom; the
// two weapon loops join seamlessly; a heavy battle mixed the way the mixer does stays under full
// scale, and its effects stand clear of the music.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "data_files.h"
#include "platform/audio/ChannelMixer.h"

namespace tw::assetgen::test {
namespace {

struct SoundCase {
  const char* file;
  double minSeconds, maxSeconds;
  bool loops;
  double peakDb;  // the level it is mastered to
};

// One-shots at -12 dBFS; explosions, which pile up in battle, 4.5 dB lower; the weapon loops,
// which hold for seconds under everything, at -17 dBFS.
const SoundCase kSounds[] = {
    {"tir_joueur.wav", 0.15, 1.0, false, -12}, {"applause.wav", 2.0, 6.0, false, -12},
    {"dive.wav", 1.5, 5.0, false, -12},        {"explosion.wav", 0.8, 3.0, false, -16.5},
    {"RaidAerien.wav", 2.0, 6.0, false, -12},  {"winner.wav", 2.0, 6.0, false, -12},
    {"c_fuel.wav", 0.5, 3.0, false, -12},      {"c_missile.wav", 0.3, 2.0, false, -12},
    {"refus.wav", 0.15, 0.5, false, -12},      {"fast.wav", 0.2, 3.0, true, -17},
    {"Laser.wav", 0.2, 3.0, true, -17},
};

constexpr double kFullScale = 32768.0;

double decibels(double level) {
  return 20 * std::log10(std::max(level, 1.0) / kFullScale);
}

int peakOf(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(int{s[i]}));
  return peak;
}

TEST(Sounds, EffectsDecodeAtTheMixerRate) {
  for (const SoundCase& c : kSounds) {
    const Wave w = readWave(kDataDir / "sons" / c.file);
    EXPECT_EQ(w.sampleRate, 44100) << c.file;
    EXPECT_EQ(w.bitsPerSample, 16) << c.file;
    EXPECT_TRUE(w.channels == 1 || w.channels == 2) << c.file;
    EXPECT_GE(w.seconds(), c.minSeconds) << c.file;
    EXPECT_LE(w.seconds(), c.maxSeconds) << c.file;
  }
}

TEST(Sounds, EffectsPeakAtTheirMasteredLevel) {
  for (const SoundCase& c : kSounds) {
    const Wave w = readWave(kDataDir / "sons" / c.file);
    EXPECT_NEAR(decibels(peakOf(w.samples, 0, w.samples.size())), c.peakDb, 0.5) << c.file;
  }
}

TEST(Sounds, OneShotsEndInSilence) {
  for (const SoundCase& c : kSounds) {
    if (c.loops) continue;
    const Wave w = readWave(kDataDir / "sons" / c.file);
    const std::size_t tail = 441 * static_cast<std::size_t>(w.channels);  // the last 10 ms
    EXPECT_LT(peakOf(w.samples, w.samples.size() - tail, w.samples.size()), 0.05 * kFullScale)
        << c.file << " ends with a click";
  }
}

TEST(Sounds, WeaponLoopsJoinSeamlessly) {
  for (const SoundCase& c : kSounds) {
    if (!c.loops) continue;
    const Wave w = readWave(kDataDir / "sons" / c.file);
    const auto& s = w.samples;
    const auto ch = static_cast<std::size_t>(w.channels);
    int largestStep = 0;
    for (std::size_t i = ch; i < s.size(); ++i) {
      largestStep = std::max(largestStep, std::abs(s[i] - s[i - ch]));
    }
    for (std::size_t k = 0; k < ch; ++k) {
      EXPECT_LE(std::abs(s[k] - s[s.size() - ch + k]), largestStep) << c.file;
    }
    // Sound right up to both ends: a loop that fades would pulse.
    const std::size_t edge = 4410 * ch;
    EXPECT_GT(peakOf(s, 0, edge) + peakOf(s, s.size() - edge, s.size()), 0.1 * kFullScale)
        << c.file;
  }
}

Wave decodedMusic() {
  const auto mp3 = kDataDir / "sons/maiden.mp3";
  const auto decoded = std::filesystem::temp_directory_path() /
                       ("tw-assetgen-music-" + std::to_string(getpid()) + ".wav");
  const std::string command =
      "lame --quiet --decode '" + mp3.string() + "' '" + decoded.string() + "'";
  if (std::system(command.c_str()) != 0) throw std::runtime_error("cannot run " + command);
  Wave w = readWave(decoded);
  std::filesystem::remove(decoded);
  return w;
}

TEST(Sounds, MusicIsALongMp3UnderTheEffects) {
  const auto head = readBytes(kDataDir / "sons/maiden.mp3");
  ASSERT_GE(head.size(), 4u);
  const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
  const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
  EXPECT_TRUE(id3 || frameSync);

  const Wave w = decodedMusic();
  EXPECT_GE(w.seconds(), 90.0);
  const double peak = decibels(peakOf(w.samples, 0, w.samples.size()));
  EXPECT_LE(peak, -13.0) << "under the effects' -12 dBFS";
  EXPECT_GE(peak, -17.0);
  // Music all the way through: no quarter of it is near silence.
  const std::size_t quarter = w.samples.size() / 4;
  for (std::size_t q = 0; q < 4; ++q) {
    EXPECT_GT(decibels(peakOf(w.samples, q * quarter, (q + 1) * quarter)), -26.0) << q;
  }
}

// Interleaved stereo in full-scale units, as the mixer plays a mono or stereo sound.
std::vector<double> stereoOf(const Wave& w) {
  std::vector<double> out;
  const auto ch = static_cast<std::size_t>(w.channels);
  for (std::size_t i = 0; i < w.samples.size(); i += ch) {
    out.push_back(w.samples[i] / kFullScale);
    out.push_back(w.samples[i + ch - 1] / kFullScale);
  }
  return out;
}

double rmsOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
  double sum = 0;
  for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
  return std::sqrt(sum / static_cast<double>(to - from));
}

// The RMS of the loudest stretch of `length` values (stepped by `length`).
double loudestRms(const std::vector<double>& s, std::size_t length) {
  double loudest = 0;
  for (std::size_t at = 0; at + length <= s.size(); at += length) {
    loudest = std::max(loudest, rmsOf(s, at, at + length));
  }
  return loudest;
}

double decibelsOfUnit(double level) {
  return decibels(level * kFullScale);
}

// Ten seconds of battle at the default volumes, mixed as the mixer does (every channel added at
// its own level times the game's gain for the music or the effects, the sum clipped): the loudest
// ten seconds of the tune; explosions starting on the edges of 1024-frame mixing buffers, about
// eight a second, two or three at once in some buffers so that they add up in phase; the superfast
// loop for five seconds, then a shot every 186 ms.
TEST(Sounds, AHeavyBattleStaysUnderFullScale) {
  const std::vector<double> music = stereoOf(decodedMusic());
  const auto effect = [](const char* file) { return stereoOf(readWave(kDataDir / "sons" / file)); };
  const std::vector<double> explosion = effect("explosion.wav"), shot = effect("tir_joueur.wav"),
                            loop = effect("fast.wav");
  constexpr std::size_t kSecond = 2 * 44100, kLength = 10 * kSecond, kBuffer = 2 * 1024;

  std::size_t musicFrom = 0;
  double loudest = 0;
  for (std::size_t at = 0; at + kLength <= music.size(); at += kSecond) {
    const double rms = rmsOf(music, at, at + kLength);
    if (rms > loudest) {
      loudest = rms;
      musicFrom = at;
    }
  }
  constexpr double kMusicGain = double{platform::kGameMusicGain} / platform::kUnitGain;
  constexpr double kEffectsGain = double{platform::kGameEffectsGain} / platform::kUnitGain;
  std::vector<double> mix(music.begin() + static_cast<std::ptrdiff_t>(musicFrom),
                          music.begin() + static_cast<std::ptrdiff_t>(musicFrom + kLength));
  for (double& v : mix) v *= kMusicGain;
  const auto add = [&](const std::vector<double>& sound, std::size_t at) {
    for (std::size_t i = 0; i < sound.size() && at + i < mix.size(); ++i) {
      mix[at + i] += sound[i] * kEffectsGain;
    }
  };
  std::uint32_t draw = 1;
  for (std::size_t buffer = 0; buffer * kBuffer < kLength; ++buffer) {
    draw = draw * 1664525u + 1013904223u;
    const std::uint32_t roll = (draw >> 16) % 100;
    const int explosions = roll < 1 ? 3 : roll < 4 ? 2 : roll < 14 ? 1 : 0;
    for (int e = 0; e < explosions; ++e) add(explosion, buffer * kBuffer);
    if (buffer * kBuffer >= kLength / 2 && buffer % 8 == 0) add(shot, buffer * kBuffer);
  }
  for (std::size_t at = 0; at < kLength / 2; at += loop.size()) add(loop, at);

  std::size_t atFullScale = 0;
  double peak = 0;
  for (double v : mix) {
    peak = std::max(peak, std::abs(v));
    if (std::abs(v) >= 32767 / kFullScale) ++atFullScale;
  }
  EXPECT_EQ(atFullScale, 0u) << "samples at full scale; peak " << decibelsOfUnit(peak) << " dBFS";
  EXPECT_LT(decibelsOfUnit(peak), -1.0) << "headroom left";

  // Each effect's loudest tenth of a second stands clear of the tune's average.
  const double tune = decibelsOfUnit(rmsOf(music, 0, music.size()));
  for (const auto* sound : {&explosion, &shot}) {
    EXPECT_GE(decibelsOfUnit(loudestRms(*sound, kSecond / 10)), tune + 5.0);
  }
}

}  // namespace
}  // namespace tw::assetgen::test
