// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// MP3 files through libmpg123, at the mixer's rate in signed 16 bits: as music, decoded a
// block at a time as it plays and looped without a gap, or decoded whole for an effects channel.

#include <cstddef>
#include <memory>

#include "platform/audio/ChannelMixer.h"

struct SDL_RWops;

namespace tw::platform {

class Mp3Music final : public MusicSource {
 public:
  // The music read from `source` as it plays (it takes the source); null when it is no MP3.
  static std::unique_ptr<Mp3Music> Open(SDL_RWops* source, int rate);
  ~Mp3Music() override;
  Mp3Music(const Mp3Music&) = delete;
  Mp3Music& operator=(const Mp3Music&) = delete;

  // From its first sample again.
  void Rewind();
  size_t Read(int16_t* out, size_t frames) override;

 private:
  struct Decoder;
  explicit Mp3Music(std::unique_ptr<Decoder> decoder);
  std::unique_ptr<Decoder> decoder_;
};

// The whole of the MP3 read from `source` (which it closes), in its own channel count, into
// `sound`; false when it is no MP3 or would hold more than `budget` bytes while it decodes.
bool DecodeMp3(SDL_RWops* source, int rate, size_t budget, PcmSound& sound);

}  // namespace tw::platform
