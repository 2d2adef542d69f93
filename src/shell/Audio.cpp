// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Audio.h"

namespace tw::shell {

namespace {

constexpr std::array<const char*, kSoundCount> kFiles = {
    "sons/tir_joueur.wav", "sons/applause.wav", "sons/dive.wav",   "sons/explosion.wav",
    "sons/RaidAerien.wav", "sons/winner.wav",   "sons/c_fuel.wav", "sons/c_missile.wav",
    "sons/maiden.mp3",     "sons/fast.wav",     "sons/Laser.wav"};

}  // namespace

void StartAudio(platform::Audio& audio, SoundTable& sounds, const std::string& dataDir) {
  audio.Init(44100, 32);
  for (int i = SndPlayerShot; i <= SndMissiles; ++i) {
    sounds.handles[i] = audio.LoadSample(dataDir + kFiles[i]);
  }
  for (int i = StreamMusic; i <= StreamLaser; ++i) {
    sounds.handles[i] = audio.OpenStream(dataDir + kFiles[i]);
  }
  audio.StreamPlay(MusicChannel, sounds.handles[StreamMusic]);
}

}  // namespace tw::shell
