// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound table: nine samples and three looping streams, opened once at start-up.

#include <array>
#include <string>

#include "platform/Platform.h"
#include "platform/audio/Mixing.h"

namespace tw::shell {

enum Sound {
  SndPlayerShot,
  SndApplause,
  SndDive,
  SndExplosion,
  SndAirRaid,
  SndWinner,
  SndFuel,
  SndMissiles,
  SndRefused,
  StreamMusic,
  StreamSuperFast,
  StreamLaser,
  kSoundCount
};

constexpr int MusicChannel = platform::kMusicChannel;
constexpr int EffectStreamChannel = platform::kEffectStreamChannel;

// Which file each sound plays, found by the sound's name, and whether it is a short sample
// (loaded whole) or a stream (read as it plays). The one place a sound's file is written.
struct SoundFile {
  Sound sound;
  const char* path;  // inside the data folder
  bool stream;
};
inline constexpr SoundFile kSoundFiles[] = {
    {SndPlayerShot, "sons/tir_joueur.wav", false},
    {SndApplause, "sons/applause.wav", false},
    {SndDive, "sons/dive.wav", false},
    {SndExplosion, "sons/explosion.wav", false},
    {SndAirRaid, "sons/RaidAerien.wav", false},
    {SndWinner, "sons/winner.wav", false},
    {SndFuel, "sons/c_fuel.wav", false},
    {SndMissiles, "sons/c_missile.wav", false},
    {SndRefused, "sons/refus.wav", false},
    {StreamMusic, "sons/maiden.mp3", true},
    {StreamSuperFast, "sons/fast.wav", true},
    {StreamLaser, "sons/Laser.wav", true},
};

constexpr bool EverySoundHasOneFile() {
  for (int s = 0; s < kSoundCount; ++s) {
    int rows = 0;
    for (const SoundFile& row : kSoundFiles) rows += row.sound == s;
    if (rows != 1) return false;
  }
  return std::size(kSoundFiles) == kSoundCount;
}
static_assert(EverySoundHasOneFile());

struct SoundTable {
  std::array<platform::SoundHandle, kSoundCount> handles{};
};

// Opens the audio library and every sound, then starts the music looping on its channel.
// A sound whose file is missing stays silent.
void StartAudio(platform::Audio& audio, SoundTable& sounds, const std::string& dataDir);

}  // namespace tw::shell
