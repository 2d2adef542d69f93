// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's own mixer: numbered channels, each playing one decoded sound once or in a loop at
// a volume of its own, and the music, read from its decoder as it plays. Sounds are kept in
// their own channel count (the game's effects are mono) and widened to the output's two
// channels as they are mixed, which halves what the effects hold. It knows nothing of the
// audio device: the SDL back end calls Mix from the device's thread and everything else under
// the device's lock.
//
// What a channel adds is its sample times volume / 128, rounded towards zero, and the sum is
// held to 16 bits after each channel: the music first, then the channels in their order.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::platform {

constexpr int kMixerFullVolume = 128;
constexpr int kOutputChannels = 2;
// A gain of the mix, in 256ths: kUnitGain leaves the sound as it is.
constexpr int kUnitGain = 256;
// The tune is mastered quiet, under the effects (peaks at -14.4 dBFS, about -31 dBFS RMS), and
// the effects loud (peaks at -12 dBFS): as they are, a battle drowns the music by 10 dB. The
// game's mix lifts the tune 6 dB and lowers the effects 4.4 dB, so that in play both sound at
// about the same loudness, and a heavy battle still peaks well under full scale.
constexpr int kGameMusicGain = 512;
constexpr int kGameEffectsGain = 154;

// Signed 16-bit samples at the output's rate, mono or interleaved stereo.
struct PcmSound {
  std::vector<int16_t> samples;
  int channels = 1;
  size_t Frames() const {
    return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0;
  }
  size_t Bytes() const { return samples.size() * sizeof(int16_t); }
};

// The music as it plays: stereo frames at the output's rate, looped by the source itself so
// that its last sample runs straight into its first.
class MusicSource {
 public:
  virtual ~MusicSource() = default;
  // Writes up to `frames` stereo frames to `out`; fewer only when the source cannot go on.
  virtual size_t Read(int16_t* out, size_t frames) = 0;
};

class ChannelMixer {
 public:
  explicit ChannelMixer(int channels = 0)
      : channels_(static_cast<size_t>(channels > 0 ? channels : 0)) {}

  int Channels() const { return static_cast<int>(channels_.size()); }
  // Starts `sound` from its beginning on `channel`, ending whatever played there.
  void Play(int channel, const PcmSound* sound, bool loop);
  void Halt(int channel);
  bool Playing(int channel) const;
  // The sound playing on `channel`, null when none is.
  const PcmSound* SoundOn(int channel) const;
  // The lowest free channel of those `takes` accepts, else the one among them whose sound
  // started first; -1 when it accepts none.
  template <typename Takes>
  int FreeOrOldest(Takes takes) const;
  void SetVolume(int channel, int volume);  // 0..128
  int Volume(int channel) const;

  void SetMusic(MusicSource* music) { music_ = music; }
  MusicSource* Music() const { return music_; }
  void SetMusicVolume(int volume);  // 0..128
  int MusicVolume() const { return musicVolume_; }
  // What the music and every other channel are multiplied by besides their volumes (in
  // 256ths; kUnitGain until set).
  void SetGains(int music, int effects);

  // Fills `frames` stereo frames of `out`.
  void Mix(int16_t* out, size_t frames);

 private:
  struct Channel {
    const PcmSound* sound = nullptr;
    size_t position = 0;  // the next frame
    bool loop = false;
    int volume = kMixerFullVolume;
    uint64_t started = 0;  // when it started, in plays
  };

  bool valid(int channel) const { return channel >= 0 && channel < Channels(); }
  void mixChannel(Channel& channel, int16_t* out, size_t frames) const;

  std::vector<Channel> channels_;
  uint64_t plays_ = 0;
  MusicSource* music_ = nullptr;
  int musicVolume_ = kMixerFullVolume;
  int musicGain_ = kUnitGain, effectsGain_ = kUnitGain;
};

template <typename Takes>
int ChannelMixer::FreeOrOldest(Takes takes) const {
  int oldest = -1;
  for (int channel = 0; channel < Channels(); ++channel) {
    if (!takes(channel)) continue;
    if (!Playing(channel)) return channel;
    if (oldest < 0 || channels_[static_cast<size_t>(channel)].started <
                          channels_[static_cast<size_t>(oldest)].started) {
      oldest = channel;
    }
  }
  return oldest;
}

}  // namespace tw::platform
