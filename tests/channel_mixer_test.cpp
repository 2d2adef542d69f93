// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own mixer, without a device: what each channel adds, how sums are held to 16 bits,
// when a channel comes free, which channel a new sound takes, and the music's part.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/audio/ChannelMixer.h"

namespace tw::platform {
namespace {

PcmSound mono(std::vector<int16_t> samples) {
  return PcmSound{std::move(samples), 1};
}

// Interleaved stereo frames of a mix of `frames` frames.
std::vector<int16_t> mixed(ChannelMixer& mixer, size_t frames) {
  std::vector<int16_t> out(frames * kOutputChannels, 12345);
  mixer.Mix(out.data(), frames);
  return out;
}

// A music that counts its frames: left n, right -n, from its start again after `length`.
class CountingMusic final : public MusicSource {
 public:
  explicit CountingMusic(int length, size_t givesUpAfter = SIZE_MAX)
      : length_(length), givesUpAfter_(givesUpAfter) {}
  size_t Read(int16_t* out, size_t frames) override {
    size_t done = 0;
    for (; done < frames && given_ < givesUpAfter_; ++done, ++given_) {
      out[2 * done] = static_cast<int16_t>(next_);
      out[2 * done + 1] = static_cast<int16_t>(-next_);
      next_ = (next_ + 1) % length_;
    }
    return done;
  }

 private:
  int length_, next_ = 0;
  size_t given_ = 0, givesUpAfter_;
};

TEST(ChannelMixer, EachChannelAddsItsSamplesTimesItsVolumeHeldTo16Bits) {
  struct Played {
    std::vector<int16_t> samples;  // mono
    int volume;
  };
  struct Case {
    const char* what;
    std::vector<Played> channels;  // on channels 0, 1, ...
    std::vector<int16_t> left;     // the mono sounds are widened: right equals left
  } cases[] = {
      {"full volume is the sample itself", {{{1000, -1000, 32767}, 128}}, {1000, -1000, 32767}},
      {"volume scales and rounds towards zero", {{{3, -3, 255, -255}, 64}}, {1, -1, 127, -127}},
      {"volume 0 adds nothing", {{{1000, -1000}, 0}}, {0, 0}},
      {"two channels add", {{{1000, -2000}, 128}, {{500, 500}, 128}}, {1500, -1500}},
      {"the sum is held at both ends",
       {{{30000, -30000}, 128}, {{10000, -10000}, 128}},
       {32767, -32768}},
      // 20000 + 20000 is held at 32767 before the third channel takes 20000 off it.
      {"each channel's sum is held before the next",
       {{{20000}, 128}, {{20000}, 128}, {{-20000}, 128}},
       {12767}},
  };
  for (const Case& c : cases) {
    ChannelMixer mixer(static_cast<int>(c.channels.size()));
    std::vector<PcmSound> sounds;
    for (const Played& played : c.channels) sounds.push_back(mono(played.samples));
    for (size_t channel = 0; channel < c.channels.size(); ++channel) {
      mixer.SetVolume(static_cast<int>(channel), c.channels[channel].volume);
      mixer.Play(static_cast<int>(channel), &sounds[channel], false);
    }
    const auto out = mixed(mixer, c.left.size());
    for (size_t i = 0; i < c.left.size(); ++i) {
      EXPECT_EQ(out[2 * i], c.left[i]) << c.what << " at " << i;
      EXPECT_EQ(out[2 * i + 1], c.left[i]) << c.what << " at " << i;
    }
  }
}

TEST(ChannelMixer, AStereoSoundKeepsItsSides) {
  ChannelMixer mixer(1);
  const PcmSound stereo{{100, -200, 300, -400}, 2};
  mixer.SetVolume(0, 64);
  mixer.Play(0, &stereo, false);
  EXPECT_EQ(mixed(mixer, 3), (std::vector<int16_t>{50, -100, 150, -200, 0, 0}));
}

TEST(ChannelMixer, ASoundPlayedOnceFreesItsChannelAndALoopGoesOnInTheSameBlock) {
  ChannelMixer mixer(2);
  const PcmSound once = mono({1, 2, 3}), loop = mono({10, 20});
  mixer.Play(0, &once, false);
  mixer.Play(1, &loop, true);
  const auto out = mixed(mixer, 5);
  const std::vector<int16_t> left = {11, 22, 13, 20, 10};
  for (size_t i = 0; i < left.size(); ++i) EXPECT_EQ(out[2 * i], left[i]) << i;
  EXPECT_FALSE(mixer.Playing(0));
  EXPECT_TRUE(mixer.Playing(1));
  // The loop goes on where it was; halting it frees its channel.
  EXPECT_EQ(mixed(mixer, 1)[0], 20);
  mixer.Halt(1);
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(mixed(mixer, 2), (std::vector<int16_t>(4, 0)));
  // A sound that ends exactly at the end of a block frees its channel too.
  mixer.Play(0, &once, false);
  mixed(mixer, 3);
  EXPECT_FALSE(mixer.Playing(0));
}

TEST(ChannelMixer, ANewSoundTakesTheLowestFreeChannelElseTheOneThatStartedFirst) {
  const PcmSound sound = mono({1, 1, 1, 1});
  const auto samplesOnly = [](int channel) { return channel != 1 && channel != 3; };
  ChannelMixer mixer(5);
  std::vector<int> taken;
  for (int i = 0; i < 5; ++i) {
    const int channel = mixer.FreeOrOldest(samplesOnly);
    taken.push_back(channel);
    mixer.Play(channel, &sound, false);
  }
  // 0, 2, 4 are free in turn; then the oldest of the three busy ones, 0, then 2.
  EXPECT_EQ(taken, (std::vector<int>{0, 2, 4, 0, 2}));
  mixer.Halt(4);
  EXPECT_EQ(mixer.FreeOrOldest(samplesOnly), 4);
  // Channels the predicate refuses are never taken, even free.
  EXPECT_EQ(mixer.FreeOrOldest([](int) { return false; }), -1);
  EXPECT_EQ(ChannelMixer(0).FreeOrOldest(samplesOnly), -1);
}

TEST(ChannelMixer, TheMusicIsMixedFirstAtItsOwnVolumeAndGoesOnWhenSilent) {
  struct Case {
    const char* what;
    int volume;
    std::vector<int16_t> firstBlock, secondBlock;
  } cases[] = {
      {"full", 128, {0, 0, 1, -1, 2, -2}, {0, 0, 1, -1}},  // a three-frame loop
      {"half", 64, {0, 0, 0, 0, 1, -1}, {0, 0, 0, 0}},
      // Silent, the music is still read, so it comes back where it would be.
      {"silent", 0, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CountingMusic music(3);
    ChannelMixer mixer(1);
    mixer.SetMusic(&music);
    mixer.SetMusicVolume(c.volume);
    EXPECT_EQ(mixed(mixer, 3), c.firstBlock) << c.what;
    EXPECT_EQ(mixed(mixer, 2), c.secondBlock) << c.what;
  }
  // A music that stops giving leaves silence, and a sample still plays over it.
  CountingMusic ending(100, 2);
  const PcmSound sound = mono({7, 7});
  ChannelMixer mixer(1);
  mixer.SetMusic(&ending);
  mixer.Play(0, &sound, false);
  EXPECT_EQ(mixed(mixer, 3), (std::vector<int16_t>{7, 7, 8, 6, 0, 0}));
}

// The game's mix lifts the music and lowers the effects on top of their volumes; a sum that
// would pass full scale is held there.
TEST(ChannelMixer, TheGainsScaleTheMusicAndTheEffectsOnTopOfTheirVolumes) {
  CountingMusic music(30000);
  const PcmSound loud = mono({10000, 20000, -30000});
  ChannelMixer mixer(1);
  mixer.SetMusic(&music);
  mixer.SetMusicVolume(64);
  mixer.SetGains(2 * kUnitGain, kUnitGain / 2);
  mixer.Play(0, &loud, false);
  // The music at half volume twice over (0, 1, 2 frames), the sample at half.
  EXPECT_EQ(mixed(mixer, 3), (std::vector<int16_t>{5000, 5000, 10001, 9999, -14998, -15002}));
  mixer.SetMusicVolume(128);
  mixer.SetGains(kUnitGain, 2 * kUnitGain);
  mixer.Play(0, &loud, false);
  EXPECT_EQ(mixed(mixer, 3), (std::vector<int16_t>{20003, 19997, 32767, 32767, -32768, -32768}));
}

TEST(ChannelMixer, CallsOnChannelsThatDoNotExistAreHarmless) {
  ChannelMixer mixer(2);
  const PcmSound sound = mono({5});
  const PcmSound empty;
  for (int channel : {-1, 2, 100}) {
    mixer.Play(channel, &sound, true);
    mixer.SetVolume(channel, 10);
    mixer.Halt(channel);
    EXPECT_FALSE(mixer.Playing(channel));
    EXPECT_EQ(mixer.Volume(channel), 0);
  }
  // An empty sound or none leaves the channel free.
  mixer.Play(0, &empty, true);
  mixer.Play(1, nullptr, true);
  EXPECT_FALSE(mixer.Playing(0));
  EXPECT_FALSE(mixer.Playing(1));
  EXPECT_EQ(mixed(mixer, 1), (std::vector<int16_t>{0, 0}));
}

}  // namespace
}  // namespace tw::platform
