// SPDX-License-Identifier: GPL-3.0-or-later
// Every sound the game opens decodes, lasts a sensible time and stays below full scale; the two
// weapon loops join seamlessly.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data_files.h"

namespace tw::assetgen::test {
namespace {

struct SoundCase {
  const char* file;
  double minSeconds, maxSeconds;
  bool loops;
};

const SoundCase kSounds[] = {
    {"tir_joueur.wav", 0.15, 1.0, false}, {"applause.wav", 2.0, 6.0, false},
    {"dive.wav", 1.5, 5.0, false},        {"explosion.wav", 0.8, 3.0, false},
    {"RaidAerien.wav", 2.0, 6.0, false},  {"winner.wav", 2.0, 6.0, false},
    {"c_fuel.wav", 0.5, 3.0, false},      {"c_missile.wav", 0.3, 2.0, false},
    {"fast.wav", 0.2, 3.0, true},         {"Laser.wav", 0.2, 3.0, true},
};

constexpr double kFullScale = 32768.0;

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

TEST(Sounds, EffectsAreLoudButNeverClip) {
  for (const SoundCase& c : kSounds) {
    const Wave w = readWave(kDataDir / "sons" / c.file);
    const int peak = peakOf(w.samples, 0, w.samples.size());
    EXPECT_LT(peak, 0.95 * kFullScale) << c.file;
    EXPECT_GT(peak, 0.3 * kFullScale) << c.file;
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

TEST(Sounds, MusicIsALongMp3UnderMinusOneDecibel) {
  const auto mp3 = kDataDir / "sons/maiden.mp3";
  const auto head = readBytes(mp3);
  ASSERT_GE(head.size(), 4u);
  const bool id3 = head[0] == 'I' && head[1] == 'D' && head[2] == '3';
  const bool frameSync = head[0] == 0xFF && (head[1] & 0xE0) == 0xE0;
  EXPECT_TRUE(id3 || frameSync);

  const auto decoded = std::filesystem::temp_directory_path() /
                       ("tw-assetgen-music-" + std::to_string(getpid()) + ".wav");
  const std::string command =
      "lame --quiet --decode '" + mp3.string() + "' '" + decoded.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  const Wave w = readWave(decoded);
  std::filesystem::remove(decoded);

  EXPECT_GE(w.seconds(), 90.0);
  const double minusOneDb = std::pow(10.0, -1.0 / 20.0) * kFullScale;
  EXPECT_LE(peakOf(w.samples, 0, w.samples.size()), minusOneDb);
  // Music all the way through: no quarter of it is near silence.
  const std::size_t quarter = w.samples.size() / 4;
  for (std::size_t q = 0; q < 4; ++q) {
    EXPECT_GT(peakOf(w.samples, q * quarter, (q + 1) * quarter), 0.2 * kFullScale) << q;
  }
}

}  // namespace
}  // namespace tw::assetgen::test
