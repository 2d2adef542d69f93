// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's sound table: eight samples and three looping streams, opened once at start-up.

#include <array>
#include <string>

#include "platform/Mixing.h"
#include "platform/Platform.h"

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
  StreamMusic,
  StreamSuperFast,
  StreamLaser,
  kSoundCount
};

constexpr int MusicChannel = platform::kMusicChannel;
constexpr int EffectStreamChannel = platform::kEffectStreamChannel;

struct SoundTable {
  std::array<platform::SoundHandle, kSoundCount> handles{};
};

// Opens the audio library and every sound, then starts the music looping on its channel.
// A sound whose file is missing stays silent.
void StartAudio(platform::Audio& audio, SoundTable& sounds, const std::string& dataDir);

}  // namespace tw::shell
