// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Audio.h"

namespace tw::shell {

// Initialises the audio, opens each listed sound as a stream or a sample, then starts the music,
// whose handle must be filled first. Paths are appended to dataDir directly, with no separator
// added.
void StartAudio(platform::Audio& audio, SoundTable& sounds, const std::string& dataDir) {
  audio.Init(44100, 32);
  for (const SoundFile& file : kSoundFiles) {
    const std::string path = dataDir + file.path;
    sounds.handles[file.sound] = file.stream ? audio.OpenStream(path) : audio.LoadSample(path);
  }
  audio.StreamPlay(MusicChannel, sounds.handles[StreamMusic]);
}

}  // namespace tw::shell
