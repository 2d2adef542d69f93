// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/ChannelMixer.h"

#include <algorithm>
#include <cstring>

namespace tw::platform {
namespace {

int16_t held(int sum) {
  return static_cast<int16_t>(std::clamp(sum, -32768, 32767));
}

// `volume` in kMixerFullVolume * kUnitGain units: a channel's volume times the mix's gain.
int scaled(int sample, int volume) {
  return static_cast<int>(int64_t{sample} * volume / (kMixerFullVolume * kUnitGain));
}

}  // namespace

void ChannelMixer::Play(int channel, const PcmSound* sound, bool loop) {
  if (!valid(channel)) return;
  Channel& c = channels_[static_cast<size_t>(channel)];
  c.sound = sound && sound->Frames() > 0 ? sound : nullptr;
  c.position = 0;
  c.loop = loop;
  c.started = ++plays_;
}

void ChannelMixer::Halt(int channel) {
  if (valid(channel)) channels_[static_cast<size_t>(channel)].sound = nullptr;
}

bool ChannelMixer::Playing(int channel) const {
  return SoundOn(channel) != nullptr;
}

const PcmSound* ChannelMixer::SoundOn(int channel) const {
  return valid(channel) ? channels_[static_cast<size_t>(channel)].sound : nullptr;
}

void ChannelMixer::SetVolume(int channel, int volume) {
  if (valid(channel)) {
    channels_[static_cast<size_t>(channel)].volume = std::clamp(volume, 0, kMixerFullVolume);
  }
}

int ChannelMixer::Volume(int channel) const {
  return valid(channel) ? channels_[static_cast<size_t>(channel)].volume : 0;
}

void ChannelMixer::SetMusicVolume(int volume) {
  musicVolume_ = std::clamp(volume, 0, kMixerFullVolume);
}

void ChannelMixer::SetGains(int music, int effects) {
  musicGain_ = std::max(music, 0);
  effectsGain_ = std::max(effects, 0);
}

void ChannelMixer::Mix(int16_t* out, size_t frames) {
  std::memset(out, 0, frames * kOutputChannels * sizeof(int16_t));
  if (music_) {
    // The music goes on playing at volume 0, so that it is where it should be when heard again.
    const size_t read = music_->Read(out, frames);
    std::fill(out + read * kOutputChannels, out + frames * kOutputChannels, int16_t{0});
    const int volume = musicVolume_ * musicGain_;
    if (volume != kMixerFullVolume * kUnitGain) {
      for (size_t i = 0; i < frames * kOutputChannels; ++i) out[i] = held(scaled(out[i], volume));
    }
  }
  for (Channel& channel : channels_) {
    if (channel.sound) mixChannel(channel, out, frames);
  }
}

void ChannelMixer::mixChannel(Channel& channel, int16_t* out, size_t frames) const {
  const int volume = channel.volume * effectsGain_;
  size_t done = 0;
  while (done < frames && channel.sound) {
    const PcmSound& sound = *channel.sound;
    const size_t count = std::min(frames - done, sound.Frames() - channel.position);
    if (volume > 0) {
      int16_t* to = out + done * kOutputChannels;
      const int16_t* from =
          sound.samples.data() + channel.position * static_cast<size_t>(sound.channels);
      if (sound.channels == 1) {
        for (size_t i = 0; i < count; ++i) {
          const int sample = scaled(from[i], volume);
          to[2 * i] = held(to[2 * i] + sample);
          to[2 * i + 1] = held(to[2 * i + 1] + sample);
        }
      } else {
        for (size_t i = 0; i < count; ++i) {
          to[2 * i] = held(to[2 * i] + scaled(from[2 * i], volume));
          to[2 * i + 1] = held(to[2 * i + 1] + scaled(from[2 * i + 1], volume));
        }
      }
    }
    done += count;
    channel.position += count;
    if (channel.position >= sound.Frames()) {
      channel.position = 0;
      // A sound played once leaves its channel free for the next.
      if (!channel.loop) channel.sound = nullptr;
    }
  }
}

}  // namespace tw::platform
