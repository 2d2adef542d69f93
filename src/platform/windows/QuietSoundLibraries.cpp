// SPDX-License-Identifier: GPL-3.0-or-later
// Windows' sound goes through its own audio services: there is no ALSA to quieten.
#include "platform/sdl/QuietSoundLibraries.h"

namespace tw::platform {

void QuietenSoundLibraries() {}

}  // namespace tw::platform
