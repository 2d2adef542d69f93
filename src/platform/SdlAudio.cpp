// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Mixing.h"

namespace tw::platform {
namespace {

// The mixer group of the channels a sample may take: every channel but the two that carry
// streams.
constexpr int kSampleGroup = 1;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

bool carriesStreams(int channel) {
  return channel == kEffectStreamChannel || channel == kMusicChannel;
}

int mixerVolume(int volume) {
  return std::clamp(volume, 0, kFullVolume) * MIX_MAX_VOLUME / kFullVolume;
}

}  // namespace

void Sdl::Init(int mixRate, int channels) {
  if (audioOpen_ || !startSubsystems(SDL_INIT_AUDIO)) return;
  // Without MP3 support the music stays silent and the effects still play.
  Mix_Init(MIX_INIT_MP3);
  if (Mix_OpenAudio(mixRate, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) return;
  audioOpen_ = true;
  channels_ = Mix_AllocateChannels(channels);
  channelVolumes_.assign(static_cast<size_t>(std::max(channels_, 0)), kFullVolume);
  effectsVolume_ = kFullVolume;
  for (int channel = 0; channel < channels_; ++channel) {
    if (!carriesStreams(channel)) Mix_GroupChannel(channel, kSampleGroup);
    applyVolume(channel);
  }
}

// SDL_mixer's master volume would scale the music channel too, so the effects volume is laid
// on each channel's own.
void Sdl::applyVolume(int channel) {
  const int own = channelVolumes_[static_cast<size_t>(channel)];
  const int heard = mixerVolume(HeardVolume(channel, own, effectsVolume_));
  // The music channel's stream plays as SDL_mixer's music, which has a volume of its own.
  if (channel == kMusicChannel) Mix_VolumeMusic(heard);
  Mix_Volume(channel, heard);
}

SoundHandle Sdl::LoadSample(const std::string& path) {
  if (!audioOpen_) return 0;
  SDL_RWops* source = OpenSoundFile(path);
  return source ? sounds_.AddSample(source) : 0;
}

SoundHandle Sdl::OpenStream(const std::string& path) {
  if (!audioOpen_) return 0;
  SDL_RWops* source = OpenSoundFile(path);
  return source ? sounds_.OpenStream(source, path) : 0;
}

void Sdl::PlaySound(SoundHandle sample) {
  Mix_Chunk* sound = sounds_.Whole(sample);
  if (!sound) return;
  int channel = Mix_GroupAvailable(kSampleGroup);
  if (channel < 0) channel = Mix_GroupOldest(kSampleGroup);
  if (channel >= 0) Mix_PlayChannel(channel, sound, 0);
}

void Sdl::StopSound(int channel) {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return;
  if (channel == kMusicChannel) Mix_HaltMusic();
  Mix_HaltChannel(channel);
}

// Started again on every frame a fire key is held: restarting would stutter.
void Sdl::StreamPlay(int channel, SoundHandle stream) {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return;
  if (channel == kMusicChannel) {
    Mix_Music* music = sounds_.Music(stream);
    if (!music || (Mix_PlayingMusic() && music_ == music)) return;
    // Looped by the decoder, which goes on from the last sample of the file to the first.
    if (Mix_PlayMusic(music, -1) == 0) music_ = music;
    return;
  }
  Mix_Chunk* sound = sounds_.Whole(stream);
  if (!sound || (Mix_Playing(channel) && Mix_GetChunk(channel) == sound)) return;
  Mix_PlayChannel(channel, sound, -1);
}

void Sdl::StreamStop(SoundHandle stream) {
  if (!audioOpen_) return;
  if (Mix_Music* music = sounds_.Music(stream); music && music == music_) {
    Mix_HaltMusic();
    music_ = nullptr;
  }
  // Only a stream that played whole on a channel can be sounding there.
  Mix_Chunk* sound = sounds_.Decoded(stream);
  if (!sound) return;
  for (int channel = 0; channel < channels_; ++channel) {
    if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound) Mix_HaltChannel(channel);
  }
}

// A channel's mixer volume outlives what plays on it, so the music keeps its volume when it
// starts again.
void Sdl::SetVolume(int channel, int volume) {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return;
  channelVolumes_[static_cast<size_t>(channel)] = std::clamp(volume, 0, kFullVolume);
  applyVolume(channel);
}

void Sdl::SetSFXMasterVolume(int volume) {
  if (!audioOpen_) return;
  effectsVolume_ = std::clamp(volume, 0, kFullVolume);
  for (int channel = 0; channel < channels_; ++channel) applyVolume(channel);
}

int Sdl::Volume(int channel) const {
  if (channel < 0 || channel >= channels_) return kFullVolume;
  return channelVolumes_[static_cast<size_t>(channel)];
}

int Sdl::MixerVolume(int channel) const {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return 0;
  const int mixer = channel == kMusicChannel ? Mix_VolumeMusic(-1) : Mix_Volume(channel, -1);
  return (mixer * kFullVolume + MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME;
}

void Sdl::Shutdown() {
  if (audioOpen_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
  }
  music_ = nullptr;
  sounds_.Clear();
  if (audioOpen_) Mix_CloseAudio();
  audioOpen_ = false;
  channels_ = 0;
  Mix_Quit();
  if (subsystems_ & SDL_INIT_AUDIO) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    subsystems_ &= ~uint32_t{SDL_INIT_AUDIO};
  }
}

}  // namespace tw::platform
