// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SdlSounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <system_error>
#include <utility>

#include "platform/RegularFile.h"
#include "platform/SdlAllocationCap.h"

namespace tw::platform {
namespace {

// Decoded, the game's own samples and weapon loops take 4 MB; its music, decoded as it plays,
// a few hundred KB. The sounds, with what the decoding of the next one takes meanwhile, stay
// within 64 MiB: a sound the player put in their place that would decode larger (a long
// recording, or a few megabytes at a low rate) is not loaded, so that whatever the files hold
// the game stays well under 150 MB.
constexpr size_t kSoundsBudget = 64 * kMiB;

// A decoding takes several times what it keeps (the file's samples, converted as floats, then
// resampled), and the C library would keep the freed pages of this thread's heap resident.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace

SDL_RWops* OpenSoundFile(const std::string& path) {
  int error = 0;
  const int descriptor = OpenRegularFile(path, kLargestSoundFile, error);
  if (descriptor < 0) return nullptr;
  FILE* file = fdopen(descriptor, "rb");
  if (!file) {
    close(descriptor);
    return nullptr;
  }
  SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
  if (!source) std::fclose(file);
  return source;
}

bool SdlSounds::valid(SoundHandle handle) const {
  return handle > 0 && handle < static_cast<SoundHandle>(sounds_.size());
}

SoundHandle SdlSounds::AddSample(SDL_RWops* source) {
  const std::lock_guard lock(mutex_);
  Sound sound;
  sound.source = source;
  sounds_.push_back(std::move(sound));
  const auto handle = static_cast<SoundHandle>(sounds_.size() - 1);
  queue(handle);
  return handle;
}

SoundHandle SdlSounds::OpenStream(SDL_RWops* source, std::string path) {
  const std::lock_guard lock(mutex_);
  Mix_Music* music = nullptr;
  {
    // A music decoder only holds a few blocks of what it decodes; one that would take more
    // from what the file says is refused.
    const SdlAllocationCap cap(kSoundsBudget - decodedBytes_);
    music = Mix_LoadMUS_RW(source, 0);
  }
  if (!music) {
    SDL_RWclose(source);
    return 0;
  }
  Sound sound;
  sound.music = music;
  sound.musicSource = source;
  sound.path = std::move(path);
  sounds_.push_back(std::move(sound));
  return static_cast<SoundHandle>(sounds_.size() - 1);
}

void SdlSounds::queue(SoundHandle handle) {
  sounds_[handle].state = State::Queued;
  queued_.push_back(handle);
  if (started_) startDecoder();
  changed_.notify_all();
}

void SdlSounds::StartDecoding() {
  const std::lock_guard lock(mutex_);
  if (started_) return;
  started_ = true;
  if (!queued_.empty()) startDecoder();
}

void SdlSounds::startDecoder() {
  if (decoder_.joinable() || noThread_) return;
  try {
    decoder_ = std::thread([this] {
      decodeQueued();
      // SDL keeps its error text per thread and frees it only for threads it started itself.
      SDL_TLSCleanup();
    });
  } catch (const std::system_error&) {
    // Without threads each sound decodes when it is first wanted, on the thread that wants it.
    noThread_ = true;
  }
}

Mix_Chunk* SdlSounds::Whole(SoundHandle handle) {
  std::unique_lock lock(mutex_);
  if (!valid(handle)) return nullptr;
  Sound& sound = sounds_[handle];
  if (sound.state == State::Decoded) return sound.chunk;
  if (sound.state == State::Waiting) {
    // A stream wanted on an effects channel: decoded whole from its file, read afresh.
    sound.source = OpenSoundFile(sound.path);
    if (!sound.source) {
      sound.state = State::Failed;
      return nullptr;
    }
    queue(handle);
  }
  started_ = true;
  startDecoder();
  if (noThread_) {
    while (sound.state == State::Queued) decodeNext(lock);
  }
  changed_.wait(lock,
                [&] { return sound.state == State::Decoded || sound.state == State::Failed; });
  return sound.chunk;
}

Mix_Chunk* SdlSounds::Decoded(SoundHandle handle) {
  const std::lock_guard lock(mutex_);
  return valid(handle) ? sounds_[handle].chunk : nullptr;
}

size_t SdlSounds::DecodedBytes() {
  const std::lock_guard lock(mutex_);
  return decodedBytes_;
}

Mix_Music* SdlSounds::Music(SoundHandle handle) {
  const std::lock_guard lock(mutex_);
  return valid(handle) ? sounds_[handle].music : nullptr;
}

void SdlSounds::decodeQueued() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || !queued_.empty(); });
    if (stopping_) return;
    decodeNext(lock);
  }
}

void SdlSounds::decodeNext(std::unique_lock<std::mutex>& lock) {
  Sound& sound = sounds_[queued_.front()];
  queued_.pop_front();
  SDL_RWops* source = std::exchange(sound.source, nullptr);
  const size_t budget = kSoundsBudget - decodedBytes_;
  lock.unlock();
  Mix_Chunk* chunk = decode(source, budget);
  lock.lock();
  sound.chunk = chunk;
  sound.state = chunk ? State::Decoded : State::Failed;
  if (chunk) decodedBytes_ += chunk->alen;
  changed_.notify_all();
  if (queued_.empty()) giveBackFreedMemory();
}

Mix_Chunk* SdlSounds::decode(SDL_RWops* source, size_t budget) {
  Mix_Chunk* loaded = nullptr;
  {
    const SdlAllocationCap cap(budget);
    loaded = Mix_LoadWAV_RW(source, 0);
  }
  // Closed here: on a file it cannot decode, SDL_mixer 2.6 returns without closing it.
  SDL_RWclose(source);
  if (!loaded) return nullptr;
  // Converting leaves the samples in a block sized for the conversion (four times as large
  // for a mono WAV): the rest goes back.
  if (loaded->allocated && loaded->alen > 0) {
    if (void* exact = SDL_realloc(loaded->abuf, loaded->alen)) {
      loaded->abuf = static_cast<Uint8*>(exact);
    }
  }
  return loaded;
}

void SdlSounds::Clear() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (decoder_.joinable()) decoder_.join();
  for (Sound& sound : sounds_) {
    if (sound.chunk) Mix_FreeChunk(sound.chunk);
    if (sound.music) Mix_FreeMusic(sound.music);
    if (sound.musicSource) SDL_RWclose(sound.musicSource);
    if (sound.source) SDL_RWclose(sound.source);
  }
  sounds_.assign(1, Sound{});
  queued_.clear();
  decodedBytes_ = 0;
  started_ = false;
  noThread_ = false;
  stopping_ = false;
}

}  // namespace tw::platform
