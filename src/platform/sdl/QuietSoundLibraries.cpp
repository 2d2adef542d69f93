// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/QuietSoundLibraries.h"

#ifndef __EMSCRIPTEN__
#include <dlfcn.h>
#endif

namespace tw::platform {

#ifndef __EMSCRIPTEN__
namespace {

// ALSA's snd_lib_error_handler_t.
void SayNothing(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietenSoundLibraries() {
  // SDL loads ALSA itself at run time, so the game does not link it: the library is opened the
  // same way, and stays open so that the handler outlives SDL's own use of it.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
  if (!alsa) return;
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
    set(SayNothing);
  }
}
#else
// The page's sound is the browser's.
void QuietenSoundLibraries() {}
#endif

}  // namespace tw::platform
