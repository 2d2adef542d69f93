// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sounds the SDL back end holds, by handle. A sample is decoded whole, but not before the
// first frame is shown: a thread of its own decodes the samples in the order they were loaded,
// once the first frame asks for it, or at once the moment one of them is to play. A stream is
// decoded as it plays (SDL_mixer's music) on the music channel; on another channel it plays
// decoded whole, decoded the first time it is asked for there.
//
// What the sounds hold decoded, with what the next decoding takes meanwhile, stays within
// 64 MiB: a sound that would decode larger stays silent.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Platform.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
struct SDL_RWops;

namespace tw::platform {

// A sound file opened for reading, as a regular file of bounded size (a FIFO would block the
// game, a device never end); null when it is not one.
SDL_RWops* OpenSoundFile(const std::string& path);

class SdlSounds {
 public:
  SdlSounds() = default;
  ~SdlSounds() { Clear(); }
  SdlSounds(const SdlSounds&) = delete;
  SdlSounds& operator=(const SdlSounds&) = delete;

  // A sample read from `source` (which it takes), decoded later.
  SoundHandle AddSample(SDL_RWops* source);
  // A stream read from `source` (which it takes) as it plays, and decoded whole from `path`
  // if it ever plays elsewhere than on the music channel; 0 when it cannot be decoded.
  SoundHandle OpenStream(SDL_RWops* source, std::string path);
  // From now on the samples decode in the background.
  void StartDecoding();
  // The sound decoded whole, waiting for its decoding (and asking for it first, for a
  // stream); null when there is none or it could not be decoded.
  Mix_Chunk* Whole(SoundHandle handle);
  // The sound decoded whole if it is already, without waiting.
  Mix_Chunk* Decoded(SoundHandle handle);
  // The stream's music; null for a sample or no sound.
  Mix_Music* Music(SoundHandle handle);
  // What the sounds decoded so far take.
  size_t DecodedBytes();
  // Every sound freed, the decoding thread stopped (it finishes the sound it is decoding).
  void Clear();

 private:
  enum class State { Waiting, Queued, Decoded, Failed };
  struct Sound {
    State state = State::Waiting;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* music = nullptr;
    SDL_RWops* musicSource = nullptr;  // what the music reads as it plays
    SDL_RWops* source = nullptr;       // the file to decode whole, until it is decoded
    std::string path;                  // a stream's file
  };

  bool valid(SoundHandle handle) const;
  void queue(SoundHandle handle);
  // Starts the decoding thread if there is none yet and the system gives threads.
  void startDecoder();
  void decodeQueued();
  // Decodes the first queued sound, the lock released meanwhile.
  void decodeNext(std::unique_lock<std::mutex>& lock);
  // Decodes `source` (and closes it) under what is left of the ceiling.
  Mix_Chunk* decode(SDL_RWops* source, size_t budget);

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Sound> sounds_{Sound{}};  // handle 0 is "nothing"
  std::deque<SoundHandle> queued_;
  size_t decodedBytes_ = 0;  // what the decoded sounds take
  bool started_ = false;
  bool stopping_ = false;
  bool noThread_ = false;  // the system gave no thread: sounds decode when wanted
  std::thread decoder_;
};

}  // namespace tw::platform
