// SPDX-License-Identifier: GPL-3.0-or-later
// The page's MP3 decoding: dr_mp3 (the single-file decoder SDL_mixer's sources carry), its
// samples brought to the mixer's rate and two channels by SDL's audio stream where they differ.
#include "platform/audio/Mp3Decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Weverything"
#define DR_MP3_IMPLEMENTATION
#define DR_MP3_NO_STDIO
#include "dr_mp3.h"
#pragma clang diagnostic pop

namespace tw::platform {
namespace {

// dr_mp3 wants the number of bytes read. Asking SDL_RWread for items of one byte makes its item
// count that number, so a short read near the end is reported exactly.
size_t readSource(void* source, void* buffer, size_t bytes) {
  return SDL_RWread(static_cast<SDL_RWops*>(source), buffer, 1, bytes);
}

// Any origin but the start is taken as relative to the current position. SDL_RWseek gives the new
// position or a negative error, which the comparison turns into the yes or no dr_mp3 expects.
drmp3_bool32 seekSource(void* source, int offset, drmp3_seek_origin origin) {
  const int whence = origin == drmp3_seek_origin_start ? RW_SEEK_SET : RW_SEEK_CUR;
  return SDL_RWseek(static_cast<SDL_RWops*>(source), offset, whence) >= 0;
}

constexpr size_t kBlockFrames = 4096;

// Decoded samples of `from` converted for the mixer: `channels` at `rate`, through SDL's
// stream when the file's differ.
class Converter {
 public:
  Converter(const drmp3& from, int channels, int rate)
      : inChannels_(static_cast<int>(from.channels)), outChannels_(channels) {
    // A 44100 Hz stereo file for a 44100 Hz stereo mixer leaves stream_ null, and Read then
    // decodes straight into the caller's buffer.
    if (static_cast<int>(from.sampleRate) != rate || inChannels_ != channels) {
      stream_ = SDL_NewAudioStream(AUDIO_S16SYS, static_cast<Uint8>(inChannels_),
                                   static_cast<int>(from.sampleRate), AUDIO_S16SYS,
                                   static_cast<Uint8>(channels), rate);
    }
  }
  ~Converter() {
    if (stream_) SDL_FreeAudioStream(stream_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  // False when a conversion is needed but SDL could not make the stream. It has to be asked before
  // the first Read, which would take the null stream for matching formats and hand out unconverted
  // samples.
  bool Usable(const drmp3& from, int rate) const {
    return stream_ || (static_cast<int>(from.sampleRate) == rate && inChannels_ == outChannels_);
  }
  // Up to `frames` converted frames into `out`, decoding as needed; 0 at the file's end.
  size_t Read(drmp3& from, int16_t* out, size_t frames) {
    if (!stream_) return static_cast<size_t>(drmp3_read_pcm_frames_s16(&from, frames, out));
    const int frameBytes = outChannels_ * static_cast<int>(sizeof(int16_t));
    // Feeds whole blocks until the stream holds the bytes asked for, 4000 for 1000 stereo frames.
    // What is left over stays in the stream for the next call.
    while (SDL_AudioStreamAvailable(stream_) < static_cast<int>(frames) * frameBytes && !ended_) {
      std::vector<int16_t> block(kBlockFrames * static_cast<size_t>(inChannels_));
      const auto got = drmp3_read_pcm_frames_s16(&from, kBlockFrames, block.data());
      if (got == 0) {
        ended_ = true;
        // The flush releases the samples the resampler still holds back; without it the file's
        // tail would be missing. ended_ stops the loop, since the last bytes may fall short of the
        // amount asked.
        SDL_AudioStreamFlush(stream_);
      } else {
        SDL_AudioStreamPut(stream_, block.data(),
                           static_cast<int>(got) * inChannels_ * static_cast<int>(sizeof(int16_t)));
      }
    }
    const int bytes = SDL_AudioStreamGet(stream_, out, static_cast<int>(frames) * frameBytes);
    return bytes > 0 ? static_cast<size_t>(bytes / frameBytes) : 0;
  }
  // Must go with a seek to the start: ended_ left set would keep Read from decoding again, and old
  // converted samples would play before the new ones.
  void Restart() {
    ended_ = false;
    if (stream_) SDL_AudioStreamClear(stream_);
  }

 private:
  int inChannels_, outChannels_;
  SDL_AudioStream* stream_ = nullptr;
  bool ended_ = false;
};

}  // namespace

struct Mp3Music::Decoder {
  drmp3 mp3{};
  SDL_RWops* source = nullptr;
  std::unique_ptr<Converter> converter;
  ~Decoder() {
    converter.reset();
    drmp3_uninit(&mp3);
    SDL_RWclose(source);
  }
};

Mp3Music::Mp3Music(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}
Mp3Music::~Mp3Music() = default;

std::unique_ptr<Mp3Music> Mp3Music::Open(SDL_RWops* source, int rate) {
  auto decoder = std::make_unique<Decoder>();
  if (!drmp3_init(&decoder->mp3, readSource, seekSource, source, nullptr)) {
    SDL_RWclose(source);
    return nullptr;
  }
  // From here on the Decoder closes the source, so the failing return below must not close it as
  // well.
  decoder->source = source;
  decoder->converter = std::make_unique<Converter>(decoder->mp3, kOutputChannels, rate);
  if (!decoder->converter->Usable(decoder->mp3, rate)) return nullptr;
  return std::unique_ptr<Mp3Music>(new Mp3Music(std::move(decoder)));
}

void Mp3Music::Rewind() {
  drmp3_seek_to_pcm_frame(&decoder_->mp3, 0);
  decoder_->converter->Restart();
}

size_t Mp3Music::Read(int16_t* out, size_t frames) {
  size_t done = 0;
  // Set by a rewind, cleared by any frame read. With 300 frames left of 1000 asked, Read takes
  // 300, meets an empty read, rewinds and takes 700 from the start. An empty read straight after a
  // rewind means the file gives nothing, and stopping there avoids an endless loop.
  bool emptySinceRewind = false;
  while (done < frames) {
    const size_t got =
        decoder_->converter->Read(decoder_->mp3, out + done * kOutputChannels, frames - done);
    done += got;
    if (got > 0) {
      emptySinceRewind = false;
      continue;
    }
    // The loop: the file's first sample follows its last in the same block.
    if (emptySinceRewind) break;
    Rewind();
    emptySinceRewind = true;
  }
  return done;
}

// `sound` is written only on success; a file that fails, is empty or exceeds the budget leaves it
// as it was.
bool DecodeMp3(SDL_RWops* source, int rate, size_t budget, PcmSound& sound) {
  drmp3 mp3{};
  bool decoded = false;
  if (drmp3_init(&mp3, readSource, seekSource, source, nullptr)) {
    const int channels = mp3.channels >= 2 ? kOutputChannels : 1;
    Converter converter(mp3, channels, rate);
    if (converter.Usable(mp3, rate)) {
      std::vector<int16_t> samples;
      std::vector<int16_t> block(kBlockFrames * static_cast<size_t>(channels));
      for (;;) {
        const size_t got = converter.Read(mp3, block.data(), kBlockFrames);
        if (got == 0) {
          decoded = !samples.empty();
          break;
        }
        // Grown as a vector grows: while it decodes it may hold three times its samples.
        if (3 * (samples.size() + got * static_cast<size_t>(channels)) * sizeof(int16_t) > budget) {
          break;
        }
        samples.insert(
            samples.end(), block.begin(),
            block.begin() + static_cast<std::ptrdiff_t>(got * static_cast<size_t>(channels)));
      }
      if (decoded) {
        sound.channels = channels;
        sound.samples = std::move(samples);
        sound.samples.shrink_to_fit();
      }
    }
    drmp3_uninit(&mp3);
  }
  SDL_RWclose(source);
  return decoded;
}

}  // namespace tw::platform
