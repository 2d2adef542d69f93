// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// On a machine without a sound card ALSA, which SDL opens for sound, prints a dozen lines of its
// own on stderr at every start; the game says it in one line (Sdl::Init). This keeps ALSA quiet.

namespace tw::platform {

// Gives ALSA an error handler that prints nothing, when ALSA is there; harmless when it is not.
void QuietenSoundLibraries();

}  // namespace tw::platform
