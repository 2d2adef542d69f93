// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "platform/audio/Mixing.h"
#include "platform/audio/SoundArrival.h"
#include "platform/sdl/QuietSoundLibraries.h"
#include "platform/sdl/Sdl.h"
#include "platform/text/Translate.h"

namespace tw::platform {
namespace {

constexpr int kBufferFrames = 1024;

bool carriesStreams(int channel) {
  return channel == kEffectStreamChannel || channel == kMusicChannel;
}

int mixerVolume(int volume) {
  return std::clamp(volume, 0, kFullVolume) * kMixerFullVolume / kFullVolume;
}

// The mixer is left alone by the device's thread while this lives.
class DeviceLock {
 public:
  explicit DeviceLock(SDL_AudioDeviceID device) : device_(device) {
    if (device_) SDL_LockAudioDevice(device_);
  }
  ~DeviceLock() {
    if (device_) SDL_UnlockAudioDevice(device_);
  }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  SDL_AudioDeviceID device_;
};

// One line of the game's own instead of the sound library's.
void TellNoSound() {
  std::cerr << "tidewolf: " << _("Aucun son : pas de périphérique audio") << " (" << SDL_GetError()
            << ")" << std::endl;
}

}  // namespace

void Sdl::mixAudio(void* sdl, uint8_t* stream, int bytes) {
  constexpr int kFrameBytes = kOutputChannels * sizeof(int16_t);
  static_cast<Sdl*>(sdl)->mixer_.Mix(reinterpret_cast<int16_t*>(stream),
                                     static_cast<size_t>(bytes / kFrameBytes));
}

void Sdl::Init(int mixRate, int channels) {
  if (audioOpen_) return;
  // The volumes are the player's choice even without a device: they are kept for the run.
  channels_ = std::max(channels, 0);
  channelVolumes_.assign(static_cast<size_t>(channels_), kFullVolume);
  effectsVolume_ = kFullVolume;
  QuietenSoundLibraries();
  if (!startSubsystems(SDL_INIT_AUDIO)) {
    TellNoSound();
    return;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = mixRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = kOutputChannels;
  wanted.samples = kBufferFrames;
  wanted.callback = mixAudio;
  wanted.userdata = this;
  // Whatever the device takes, SDL converts to it from what the mixer gives.
  audioDevice_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (audioDevice_ == 0) {
    TellNoSound();
    return;
  }
  audioOpen_ = true;
  mixer_ = ChannelMixer(channels_);
  mixer_.SetGains(kGameMusicGain, kGameEffectsGain);
  sounds_.SetRate(mixRate);
  for (int channel = 0; channel < channels_; ++channel) applyVolume(channel);
  SDL_PauseAudioDevice(audioDevice_, 0);
}

// The effects volume is laid on each channel's own, the music's excepted.
void Sdl::applyVolume(int channel) {
  const int own = channelVolumes_[static_cast<size_t>(channel)];
  const int heard = mixerVolume(HeardVolume(channel, own, effectsVolume_));
  const DeviceLock lock(audioDevice_);
  // The music channel's stream plays as the mixer's music, which has a volume of its own.
  if (channel == kMusicChannel) mixer_.SetMusicVolume(heard);
  mixer_.SetVolume(channel, heard);
}

SoundHandle Sdl::LoadSample(const std::string& path) {
  if (!audioOpen_) return 0;
  if (!SoundFilesInPlace()) return sounds_.AddLater(path, false);
  SDL_RWops* source = OpenSoundFile(path);
  return source ? sounds_.AddSample(source) : 0;
}

SoundHandle Sdl::OpenStream(const std::string& path) {
  if (!audioOpen_) return 0;
  if (!SoundFilesInPlace()) return sounds_.AddLater(path, true);
  SDL_RWops* source = OpenSoundFile(path);
  return source ? sounds_.OpenStream(source, path) : 0;
}

// On the first free channel that takes samples, else on the one whose sound started first.
void Sdl::PlaySound(SoundHandle sample) {
  const PcmSound* sound = sounds_.Whole(sample);
  if (!sound) return;
  const DeviceLock lock(audioDevice_);
  const int channel = mixer_.FreeOrOldest([](int c) { return !carriesStreams(c); });
  if (channel >= 0) mixer_.Play(channel, sound, false);
}

void Sdl::StopSound(int channel) {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return;
  if (channel == laterChannel_) laterStream_ = 0;
  const DeviceLock lock(audioDevice_);
  if (channel == kMusicChannel) mixer_.SetMusic(nullptr);
  mixer_.Halt(channel);
}

// Started again on every frame a fire key is held: restarting would stutter.
void Sdl::StreamPlay(int channel, SoundHandle stream) {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return;
  if (sounds_.Later(stream)) {
    // Nothing is heard yet (the music at the start of a page): no need to wait for the file.
    if (!SoundFilesInPlace() && !SoundHeard()) {
      laterChannel_ = channel;
      laterStream_ = stream;
      return;
    }
    sounds_.Arrive(stream);
  }
  if (laterChannel_ == channel) laterStream_ = 0;
  if (channel == kMusicChannel) {
    if (Mp3Music* music = sounds_.Music(stream)) {
      const DeviceLock lock(audioDevice_);
      if (mixer_.Music() == music) return;
      // Looped by the decoder, which goes on from the last sample of the file to the first.
      music->Rewind();
      mixer_.SetMusic(music);
      music_ = music;
      return;
    }
  }
  const PcmSound* sound = sounds_.Whole(stream);
  if (!sound) return;
  const DeviceLock lock(audioDevice_);
  if (mixer_.SoundOn(channel) == sound) return;
  mixer_.Play(channel, sound, true);
}

void Sdl::startLaterStream() {
  if (laterStream_ == 0 || (!SoundFilesInPlace() && !SoundHeard())) return;
  const SoundHandle stream = std::exchange(laterStream_, 0);
  StreamPlay(laterChannel_, stream);
}

void Sdl::StreamStop(SoundHandle stream) {
  if (!audioOpen_) return;
  if (stream == laterStream_) laterStream_ = 0;
  const DeviceLock lock(audioDevice_);
  if (Mp3Music* music = sounds_.Music(stream); music && music == music_) {
    mixer_.SetMusic(nullptr);
    music_ = nullptr;
  }
  // Only a stream that played whole on a channel can be sounding there.
  const PcmSound* sound = sounds_.Decoded(stream);
  if (!sound) return;
  for (int channel = 0; channel < channels_; ++channel) {
    if (mixer_.SoundOn(channel) == sound) mixer_.Halt(channel);
  }
}

// A channel's mixer volume outlives what plays on it, so the music keeps its volume when it
// starts again.
void Sdl::SetVolume(int channel, int volume) {
  if (channel < 0 || channel >= channels_) return;
  channelVolumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0, kFullVolume);
  if (audioOpen_) applyVolume(channel);
}

void Sdl::SetSFXMasterVolume(int volume) {
  effectsVolume_ = std::clamp(volume, 0, kFullVolume);
  if (!audioOpen_) return;
  for (int channel = 0; channel < channels_; ++channel) applyVolume(channel);
}

int Sdl::Volume(int channel) const {
  if (channel < 0 || channel >= channels_) return kFullVolume;
  return channelVolumes_[static_cast<size_t>(channel)];
}

int Sdl::MixerVolume(int channel) const {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return 0;
  const int mixer = channel == kMusicChannel ? mixer_.MusicVolume() : mixer_.Volume(channel);
  return (mixer * kFullVolume + kMixerFullVolume / 2) / kMixerFullVolume;
}

void Sdl::Shutdown() {
  // Closed first: the device's thread stops reading the mixer and the sounds.
  if (audioDevice_ != 0) SDL_CloseAudioDevice(audioDevice_);
  audioDevice_ = 0;
  mixer_ = ChannelMixer();
  music_ = nullptr;
  laterStream_ = 0;
  sounds_.Clear();
  audioOpen_ = false;
  channels_ = 0;
  if (subsystems_ & SDL_INIT_AUDIO) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystems_ &= ~uint32_t{SDL_INIT_AUDIO};
  }
}

}  // namespace tw::platform
