// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sdl.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>

#include "platform/Mixing.h"
#include "platform/RegularFile.h"
#include "platform/SdlAllocationCap.h"

namespace tw::platform {
namespace {

// The mixer group of the channels a sample may take: every channel but the two that carry
// streams.
constexpr int kSampleGroup = 1;
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;

// Decoded, the game's own sounds take 21 MB, 17 of them its music, whose decoding takes twice
// that for a while. The sounds, with what the decoding of the next one takes meanwhile, stay
// within 64 MiB: a sound the player put in their place that would decode larger (a long
// recording, or a few megabytes at a low rate) is not loaded, so that whatever the files hold
// the game stays well under 150 MB.
constexpr size_t kSoundsBudget = 64 * kMiB;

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
  // Opened as a regular file of bounded size (a FIFO would block the game, a device never
  // end) and decoded straight from it, under a ceiling on what the decoder may allocate.
  int error = 0;
  const int descriptor = OpenRegularFile(path, kLargestSoundFile, error);
  if (descriptor < 0) return 0;
  FILE* file = fdopen(descriptor, "rb");
  if (!file) {
    close(descriptor);
    return 0;
  }
  SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
  if (!source) {
    std::fclose(file);
    return 0;
  }
  Mix_Chunk* loaded = nullptr;
  {
    const SdlAllocationCap cap(kSoundsBudget - decodedBytes_);
    loaded = Mix_LoadWAV_RW(source, 0);
  }
  // Closed here: on a file it cannot decode, SDL_mixer 2.6 returns without closing it.
  SDL_RWclose(source);
  if (!loaded) return 0;
  // Converting leaves the samples in a block sized for the conversion (four times as large
  // for a mono WAV): the rest goes back.
  if (loaded->allocated && loaded->alen > 0) {
    if (void* exact = SDL_realloc(loaded->abuf, loaded->alen)) {
      loaded->abuf = static_cast<Uint8*>(exact);
    }
  }
  decodedBytes_ += loaded->alen;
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

int Sdl::Volume(int channel) const {
  if (channel < 0 || channel >= channels_) return kFullVolume;
  return channelVolumes_[static_cast<size_t>(channel)];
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
  decodedBytes_ = 0;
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
