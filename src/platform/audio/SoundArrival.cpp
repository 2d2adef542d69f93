// SPDX-License-Identifier: GPL-3.0-or-later
// An installed game's sound files are on disk before it starts.
#include "platform/audio/SoundArrival.h"

namespace tw::platform {

bool SoundFilesInPlace() {
  return true;
}

void AwaitSoundFiles() {}

bool SoundHeard() {
  return true;
}

}  // namespace tw::platform
