// SPDX-License-Identifier: GPL-3.0-or-later
// The page fetches the sound files once its first frame is shown (host.js); a sound wanted
// before they are in its file system waits for them.
#include "platform/audio/SoundArrival.h"

#include <emscripten.h>

namespace tw::platform {

bool SoundFilesInPlace() {
  return EM_ASM_INT({ return Module.tidewolf.soundsInPlace() ? 1 : 0; }) != 0;
}

void AwaitSoundFiles() {
  constexpr unsigned kTurnMs = 10;
  // Wanted before the first frame was shown, they are fetched now.
  EM_ASM({ Module.tidewolf.fetchSounds(); });
  // The game's frames stop meanwhile (the page's count of them too); the browser's go on.
  while (!SoundFilesInPlace()) emscripten_sleep(kTurnMs);
}

bool SoundHeard() {
  return EM_ASM_INT({ return Module.tidewolf.soundHeard() ? 1 : 0; }) != 0;
}

}  // namespace tw::platform
