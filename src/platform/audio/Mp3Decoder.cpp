// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/Mp3Decoder.h"

#include <SDL.h>
#include <mpg123.h>

#include <cstdint>
#include <new>
#include <vector>

namespace tw::platform {
namespace {

mpg123_ssize_t readSource(void* source, void* buffer, size_t bytes) {
  return static_cast<mpg123_ssize_t>(SDL_RWread(static_cast<SDL_RWops*>(source), buffer, 1, bytes));
}

off_t seekSource(void* source, off_t offset, int whence) {
  // SEEK_SET, SEEK_CUR and SEEK_END are SDL's RW_SEEK_SET, RW_SEEK_CUR and RW_SEEK_END.
  return static_cast<off_t>(SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence));
}

// A decoder of `source` giving signed 16-bit samples at `rate` in one of `channels`
// (MPG123_MONO, MPG123_STEREO or both), its format known; null when the file is no MP3.
mpg123_handle* openDecoder(SDL_RWops* source, int rate, int channels, int& channelCount) {
  int error = MPG123_OK;
  mpg123_handle* handle = mpg123_new(nullptr, &error);
  if (!handle) return nullptr;
  long foundRate = 0;
  int foundChannels = 0, encoding = 0;
  // Quiet: a damaged file is the player's business, told by the sound staying silent.
  if (mpg123_param(handle, MPG123_ADD_FLAGS, MPG123_QUIET, 0) == MPG123_OK &&
      mpg123_format_none(handle) == MPG123_OK &&
      mpg123_format(handle, rate, channels, MPG123_ENC_SIGNED_16) == MPG123_OK &&
      mpg123_replace_reader_handle(handle, readSource, seekSource, nullptr) == MPG123_OK &&
      mpg123_open_handle(handle, source) == MPG123_OK &&
      mpg123_getformat(handle, &foundRate, &foundChannels, &encoding) == MPG123_OK) {
    channelCount = foundChannels;
    return handle;
  }
  mpg123_delete(handle);
  return nullptr;
}

// Decoded in blocks, then joined: while it decodes it holds twice its samples.
bool decodeWhole(mpg123_handle* handle, size_t budget, int channels, PcmSound& sound) {
  constexpr size_t kBlockSamples = 64 * 1024;
  std::vector<std::vector<int16_t>> blocks;
  size_t total = 0;
  for (;;) {
    if (2 * (total + kBlockSamples) * sizeof(int16_t) > budget) return false;
    std::vector<int16_t> block(kBlockSamples);
    size_t bytes = 0;
    const int result = mpg123_read(handle, block.data(), kBlockSamples * sizeof(int16_t), &bytes);
    block.resize(bytes / sizeof(int16_t));
    total += block.size();
    if (!block.empty()) blocks.push_back(std::move(block));
    if (result == MPG123_DONE) break;
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return false;
  }
  if (total == 0) return false;
  sound.channels = channels;
  sound.samples.clear();
  sound.samples.reserve(total);
  for (const auto& block : blocks)
    sound.samples.insert(sound.samples.end(), block.begin(), block.end());
  return true;
}

}  // namespace

struct Mp3Music::Decoder {
  mpg123_handle* handle = nullptr;
  SDL_RWops* source = nullptr;
  ~Decoder() {
    if (handle) mpg123_delete(handle);
    if (source) SDL_RWclose(source);
  }
};

Mp3Music::Mp3Music(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
Mp3Music::~Mp3Music() = default;

std::unique_ptr<Mp3Music> Mp3Music::Open(SDL_RWops* source, int rate) {
  auto decoder = std::make_unique<Decoder>();
  decoder->source = source;
  int channels = 0;
  decoder->handle = openDecoder(source, rate, MPG123_STEREO, channels);
  if (!decoder->handle) return nullptr;
  return std::unique_ptr<Mp3Music>(new Mp3Music(std::move(decoder)));
}

void Mp3Music::Rewind() {
  mpg123_seek(decoder_->handle, 0, SEEK_SET);
}

size_t Mp3Music::Read(int16_t* out, size_t frames) {
  constexpr size_t kFrameBytes = kOutputChannels * sizeof(int16_t);
  size_t done = 0;
  bool emptySinceRewind = false;
  while (done < frames) {
    size_t bytes = 0;
    const int result = mpg123_read(decoder_->handle, out + done * kOutputChannels,
                                   (frames - done) * kFrameBytes, &bytes);
    done += bytes / kFrameBytes;
    if (bytes > 0) emptySinceRewind = false;
    if (result == MPG123_DONE) {
      // The loop: the file's first sample follows its last in the same block.
      if (emptySinceRewind) break;
      Rewind();
      emptySinceRewind = true;
    } else if (result != MPG123_OK && result != MPG123_NEW_FORMAT) {
      break;
    }
  }
  return done;
}

bool DecodeMp3(SDL_RWops* source, int rate, size_t budget, PcmSound& sound) {
  int channels = 0;
  mpg123_handle* handle = openDecoder(source, rate, MPG123_MONO | MPG123_STEREO, channels);
  bool decoded = false;
  if (handle) {
    try {
      decoded = decodeWhole(handle, budget, channels, sound);
    } catch (const std::bad_alloc&) {
      // Short of memory the sound stays silent, as one too large for the ceiling.
      decoded = false;
    }
    mpg123_delete(handle);
  }
  SDL_RWclose(source);
  return decoded;
}

}  // namespace tw::platform
