// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/Mixing.h"
#include "platform/RegularFile.h"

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
  Mix_Volume(channel, mixerVolume(HeardVolume(channel, own, effectsVolume_)));
}

SoundHandle Sdl::LoadSample(const std::string& path) {
  if (!audioOpen_) return 0;
  // Read here as a regular file of bounded size (a FIFO would block the game, a device never
  // end), then decoded from memory; the memory is closed here: on a file it cannot decode,
  // SDL_mixer 2.6 returns without closing what it opened.
  const FileRead file = ReadRegularFile(path, kLargestSoundFile);
  if (file.error != 0) return 0;
  SDL_RWops* memory = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  if (!memory) return 0;
  Mix_Chunk* loaded = Mix_LoadWAV_RW(memory, 0);
  SDL_RWclose(memory);
  if (!loaded) return 0;
  chunks_.push_back(loaded);
  return static_cast<SoundHandle>(chunks_.size() - 1);
}

// A stream is decoded whole like a sample; it loops because StreamPlay asks it to.
SoundHandle Sdl::OpenStream(const std::string& path) {
  return LoadSample(path);
}

Mix_Chunk* Sdl::chunk(SoundHandle handle) const {
  if (handle <= 0 || handle >= static_cast<SoundHandle>(chunks_.size())) return nullptr;
  return chunks_[handle];
}

void Sdl::PlaySound(SoundHandle sample) {
  Mix_Chunk* sound = chunk(sample);
  if (!sound) return;
  int channel = Mix_GroupAvailable(kSampleGroup);
  if (channel < 0) channel = Mix_GroupOldest(kSampleGroup);
  if (channel >= 0) Mix_PlayChannel(channel, sound, 0);
}

void Sdl::StopSound(int channel) {
  if (audioOpen_ && channel >= 0 && channel < channels_) Mix_HaltChannel(channel);
}

void Sdl::StreamPlay(int channel, SoundHandle stream) {
  Mix_Chunk* sound = chunk(stream);
  if (!sound || channel < 0 || channel >= channels_) return;
  // Started again on every frame a fire key is held: restarting would stutter.
  if (Mix_Playing(channel) && Mix_GetChunk(channel) == sound) return;
  Mix_PlayChannel(channel, sound, -1);
}

void Sdl::StreamStop(SoundHandle stream) {
  Mix_Chunk* sound = chunk(stream);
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

int Sdl::MixerVolume(int channel) const {
  if (!audioOpen_ || channel < 0 || channel >= channels_) return 0;
  return (Mix_Volume(channel, -1) * kFullVolume + MIX_MAX_VOLUME / 2) / MIX_MAX_VOLUME;
}

void Sdl::Shutdown() {
  if (audioOpen_) Mix_HaltChannel(-1);
  for (Mix_Chunk* loaded : chunks_) {
    if (loaded) Mix_FreeChunk(loaded);
  }
  chunks_.assign(1, nullptr);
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
