// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds the SDL back end holds, by handle. A sample (a WAV, or an MP3) is decoded whole, in
// its own channel count at the mixer's rate, but not before the first frame is shown: a thread
// of its own decodes the samples in the order they were loaded, once the first frame asks for
// it, or at once the moment one of them is to play. An MP3 stream is decoded as it plays on the
// music channel; a WAV stream, or an MP3 stream on another channel, plays decoded whole,
// decoded the first time it is asked for.
//
// What the sounds hold decoded, with what the next decoding takes meanwhile, stays within
// 64 MiB: a sound that would decode larger stays silent.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Platform.h"
#include "platform/audio/ChannelMixer.h"
#include "platform/audio/Mp3Decoder.h"

struct SDL_RWops;

namespace tw::platform {

// A sound file opened for reading, as a regular file of bounded size (a FIFO would block the
// game, a device never end); null when it is not one.
SDL_RWops* OpenSoundFile(const std::string& path);

class SdlSounds {
 public:
  // Sounds decoded for a mixer playing `rate` frames a second.
  explicit SdlSounds(int rate = 44100) : rate_(rate) { sounds_.emplace_back(); }
  ~SdlSounds() { Clear(); }
  SdlSounds(const SdlSounds&) = delete;
  SdlSounds& operator=(const SdlSounds&) = delete;

  // A sample read from `source` (which it takes), decoded later.
  SoundHandle AddSample(SDL_RWops* source);
  // A stream read from `source` (which it takes) as it plays when it is an MP3, and decoded
  // whole from `path` if it ever plays elsewhere than on the music channel (a WAV stream always
  // plays decoded whole); 0 when it cannot be decoded.
  SoundHandle OpenStream(SDL_RWops* source, std::string path);
  // A sound whose file is not in place yet (`stream` as OpenStream would open it, else a
  // sample): opened when it is first wanted, after waiting for its file.
  SoundHandle AddLater(std::string path, bool stream);
  // Whether the sound is one added later that has not been opened yet.
  bool Later(SoundHandle handle);
  // Opens a sound added later, waiting for its file first; nothing for any other sound. One
  // that cannot be opened then is silent.
  void Arrive(SoundHandle handle);
  // From now on the samples decode in the background.
  void StartDecoding();
  // The sound decoded whole, waiting for its decoding (and asking for it first, for a
  // stream); null when there is none or it could not be decoded.
  const PcmSound* Whole(SoundHandle handle);
  // The sound decoded whole if it is already, without waiting.
  const PcmSound* Decoded(SoundHandle handle);
  // The stream's music, decoded as it plays; null for a sample, a WAV stream or no sound.
  Mp3Music* Music(SoundHandle handle);
  // The rate the sounds are decoded at.
  void SetRate(int rate) { rate_ = rate; }
  // What the sounds decoded so far take.
  size_t DecodedBytes();
  // Every sound freed, the decoding thread stopped (it finishes the sound it is decoding).
  void Clear();

 private:
  enum class State { Later, Waiting, Queued, Decoded, Failed };
  struct Sound {
    State state = State::Waiting;
    std::unique_ptr<PcmSound> pcm;
    std::unique_ptr<Mp3Music> music;
    SDL_RWops* source = nullptr;  // the file to decode whole, until it is decoded
    std::string path;             // a stream's file, or the file of a sound added later
    bool stream = false;          // a sound added later opens as a stream
  };

  bool valid(SoundHandle handle) const;
  // Opens a sound added later from its file, now there (or never coming).
  void open(Sound& sound);
  void queue(SoundHandle handle);
  // Starts the decoding thread if there is none yet and the system gives threads.
  void startDecoder();
  void decodeQueued();
  // Decodes the first queued sound, the lock released meanwhile.
  void decodeNext(std::unique_lock<std::mutex>& lock);
  // Decodes `source` (and closes it) under what is left of the ceiling.
  std::unique_ptr<PcmSound> decode(SDL_RWops* source, size_t budget) const;

  int rate_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Sound> sounds_;  // handle 0 is "nothing"
  std::deque<SoundHandle> queued_;
  size_t decodedBytes_ = 0;  // what the decoded sounds take
  bool started_ = false;
  bool stopping_ = false;
  bool noThread_ = false;  // the system gave no thread: sounds decode when wanted
  std::thread decoder_;
};

}  // namespace tw::platform
