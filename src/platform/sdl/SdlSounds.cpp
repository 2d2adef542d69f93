// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SdlSounds.h"

#include <SDL.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <new>
#include <system_error>
#include <utility>

#include "platform/audio/SoundArrival.h"
#include "platform/files/RegularFile.h"
#include "platform/sdl/SdlAllocationCap.h"

namespace tw::platform {
namespace {

// Decoded, the game's own samples and weapon loops take 2 MB; its music, decoded as it plays,
// a few KB. The sounds, with what the decoding of the next one takes meanwhile, stay
// within 64 MiB: a sound the player put in their place that would decode larger (a long
// recording, or a few megabytes at a low rate) is not loaded, so that whatever the files hold
// the game stays well under 150 MB.
constexpr size_t kSoundsBudget = 64 * kMiB;

// A decoding takes several times what it keeps (the file's samples, then converted), and the C
// library would keep the freed pages of this thread's heap resident.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

// Whether `source` holds a RIFF WAVE file; it is read from its start again afterwards.
bool isWav(SDL_RWops* source) {
  char head[12] = {};
  const bool read = SDL_RWread(source, head, sizeof head, 1) == 1;
  SDL_RWseek(source, 0, RW_SEEK_SET);
  return read && std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
}

// The WAV in `source` as signed 16-bit samples at `rate`, mono or stereo as it is (more
// channels are mixed down to two), within `budget` bytes while it converts.
std::unique_ptr<PcmSound> decodeWav(SDL_RWops* source, int rate, size_t budget) {
  const SdlAllocationCap cap(budget);
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(source, 0, &spec, &buffer, &length)) return nullptr;
  const int channels = spec.channels >= kOutputChannels ? kOutputChannels : 1;
  SDL_AudioCVT convert{};
  if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_S16SYS,
                        static_cast<Uint8>(channels), rate) < 0) {
    SDL_FreeWAV(buffer);
    return nullptr;
  }
  Uint8* samples = buffer;
  size_t bytes = length;
  size_t held = length;  // what the conversion holds while the kept copy is taken
  if (convert.needed) {
    convert.len = static_cast<int>(length);
    held = length * static_cast<size_t>(convert.len_mult);
    convert.buf = static_cast<Uint8*>(SDL_malloc(held));
    if (!convert.buf) {
      SDL_FreeWAV(buffer);
      return nullptr;
    }
    std::memcpy(convert.buf, buffer, length);
    SDL_FreeWAV(buffer);
    buffer = nullptr;
    if (SDL_ConvertAudio(&convert) < 0) {
      SDL_free(convert.buf);
      return nullptr;
    }
    samples = convert.buf;
    bytes = static_cast<size_t>(convert.len_cvt);
  }
  // The kept copy counts against the same ceiling as the conversion it is taken from.
  std::unique_ptr<PcmSound> sound;
  if (held <= budget && bytes <= budget - held) {
    try {
      sound = std::make_unique<PcmSound>();
      sound->channels = channels;
      sound->samples.resize(bytes / sizeof(int16_t));
      std::memcpy(sound->samples.data(), samples, sound->Bytes());
    } catch (const std::bad_alloc&) {
      // Short of memory the sound stays silent, as one too large for the ceiling.
      sound.reset();
    }
  }
  if (buffer) SDL_FreeWAV(buffer);
  if (convert.needed) SDL_free(convert.buf);
  return sound;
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
  Sound sound;
  if (isWav(source)) {
    // Played decoded whole wherever it plays, read afresh from its file when first wanted.
    SDL_RWclose(source);
  } else {
    // An MP3 decoder holds a frame or two of what it decodes, whatever the file says.
    sound.music = Mp3Music::Open(source, rate_);
    if (!sound.music) return 0;
  }
  sound.path = std::move(path);
  sounds_.push_back(std::move(sound));
  return static_cast<SoundHandle>(sounds_.size() - 1);
}

SoundHandle SdlSounds::AddLater(std::string path, bool stream) {
  const std::lock_guard lock(mutex_);
  Sound sound;
  sound.state = State::Later;
  sound.path = std::move(path);
  sound.stream = stream;
  sounds_.push_back(std::move(sound));
  return static_cast<SoundHandle>(sounds_.size() - 1);
}

bool SdlSounds::Later(SoundHandle handle) {
  const std::lock_guard lock(mutex_);
  return valid(handle) && sounds_[handle].state == State::Later;
}

void SdlSounds::Arrive(SoundHandle handle) {
  if (!Later(handle)) return;
  // The wait hands the host its turns: the lock is not held meanwhile.
  AwaitSoundFiles();
  const std::lock_guard lock(mutex_);
  Sound& sound = sounds_[handle];
  if (sound.state == State::Later) open(sound);
  if (sound.state == State::Queued) {
    queued_.push_back(handle);
    if (started_) startDecoder();
    changed_.notify_all();
  }
}

void SdlSounds::open(Sound& sound) {
  SDL_RWops* source = OpenSoundFile(sound.path);
  sound.state = State::Failed;
  if (!source) return;
  if (!sound.stream) {
    sound.source = source;
    sound.state = State::Queued;
  } else if (isWav(source)) {
    SDL_RWclose(source);
    sound.state = State::Waiting;
  } else {
    sound.music = Mp3Music::Open(source, rate_);
    if (sound.music) sound.state = State::Waiting;
  }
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

const PcmSound* SdlSounds::Whole(SoundHandle handle) {
  Arrive(handle);
  std::unique_lock lock(mutex_);
  if (!valid(handle)) return nullptr;
  Sound& sound = sounds_[handle];
  if (sound.state == State::Decoded) return sound.pcm.get();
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
  return sound.pcm.get();
}

const PcmSound* SdlSounds::Decoded(SoundHandle handle) {
  const std::lock_guard lock(mutex_);
  return valid(handle) ? sounds_[handle].pcm.get() : nullptr;
}

size_t SdlSounds::DecodedBytes() {
  const std::lock_guard lock(mutex_);
  return decodedBytes_;
}

Mp3Music* SdlSounds::Music(SoundHandle handle) {
  const std::lock_guard lock(mutex_);
  return valid(handle) ? sounds_[handle].music.get() : nullptr;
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
  std::unique_ptr<PcmSound> pcm = decode(source, budget);
  lock.lock();
  sound.state = pcm ? State::Decoded : State::Failed;
  if (pcm) decodedBytes_ += pcm->Bytes();
  sound.pcm = std::move(pcm);
  changed_.notify_all();
  if (queued_.empty()) giveBackFreedMemory();
}

std::unique_ptr<PcmSound> SdlSounds::decode(SDL_RWops* source, size_t budget) const {
  if (isWav(source)) {
    std::unique_ptr<PcmSound> sound = decodeWav(source, rate_, budget);
    SDL_RWclose(source);
    return sound;
  }
  std::unique_ptr<PcmSound> sound;
  try {
    sound = std::make_unique<PcmSound>();
  } catch (const std::bad_alloc&) {
    SDL_RWclose(source);
    return nullptr;
  }
  if (!DecodeMp3(source, rate_, budget, *sound)) return nullptr;
  return sound;
}

void SdlSounds::Clear() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  if (decoder_.joinable()) decoder_.join();
  for (Sound& sound : sounds_) {
    if (sound.source) SDL_RWclose(sound.source);
  }
  sounds_.clear();
  sounds_.emplace_back();
  queued_.clear();
  decodedBytes_ = 0;
  started_ = false;
  noThread_ = false;
  stopping_ = false;
}

}  // namespace tw::platform
