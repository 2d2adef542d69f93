// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game's sound files come from. An installed game has them on disk from the start; a
// web page fetches them after its first frame (they are most of its data), so a sound may be
// wanted before its file is there: the game then waits for it at that moment.

namespace tw::platform {

// Whether the sound files are in place (or will never come: their fetch failed).
bool SoundFilesInPlace();

// Returns once the sound files are in place.
void AwaitSoundFiles();

// Whether what plays now is heard: a web page stays silent until the player's first key or
// click, and what starts before it is heard from its beginning then.
bool SoundHeard();

}  // namespace tw::platform
