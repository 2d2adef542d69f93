// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every frame routine reaches the machine through: the platform, the display objects,
// the sounds and the random generator. Owned by the form; passed explicitly.

#include <string>

#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "shell/Audio.h"
#include "shell/Display.h"

namespace tw::shell {

struct Context {
  platform::Platform& pf;
  platform::Fonts& fonts;
  std::string dataDir;  // the data folder, with its trailing '/'
  DisplayObjects dd;
  SoundTable sounds;
  platform::Random rnd;

  int random(int n) { return rnd.random(n); }
  void PlaySound(Sound s) { pf.audio.PlaySound(sounds.handles[s]); }
  void StreamPlay(int channel, Sound s) { pf.audio.StreamPlay(channel, sounds.handles[s]); }
  void StreamStop(Sound s) { pf.audio.StreamStop(sounds.handles[s]); }
  bool KeyDown(int virtualKey) { return pf.input.KeyDown(virtualKey); }
  int64_t Now() { return static_cast<int64_t>(pf.clock.Now()); }
  void SetPointer(platform::Pointer p) { pf.screen.SetPointer(p); }

  // Sprite-sheet pictures onto the back buffer; a refused blit draws nothing.
  void BlitKey(const platform::Rect& source, int x, int y) {
    platform::BltFast(dd.BackBuffer, x, y, dd.SpriteSurface, source,
                      platform::kBltSrcColorKey | platform::kBltWait);
  }
  void BlitPlain(const platform::Rect& source, int x, int y) {
    platform::BltFast(dd.BackBuffer, x, y, dd.SpriteSurface, source, platform::kBltWait);
  }
  // A canvas on the back buffer for one block of text.
  platform::Canvas TextCanvas() { return platform::Canvas(dd.BackBuffer, dd.SavedPalette, fonts); }
};

// Draws `text` centred on x0: at x0 - (its width div 2).
inline void TextCentred(platform::Canvas& canvas, int x0, int y, std::string_view text) {
  canvas.TextOut(x0 - canvas.TextWidth(text) / 2, y, text);
}

}  // namespace tw::shell
