// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every frame routine reaches the machine through: the frame's commands, the platform,
// the display objects, the sounds and the random generator. Owned by the form; passed
// explicitly. The play rules (src/game) use only `in` and the operations below, never the
// platform or the display objects themselves, and so do the screens (tests/check_layers.sh
// holds both to it); the program's top starts and flips the display and the sound through the
// members, and sets `in` before each frame.

#include <string>

#include "persist/Read_key.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "shell/Audio.h"
#include "shell/Bindings.h"
#include "shell/Commands.h"
#include "shell/Display.h"

namespace tw::shell {

struct Context {
  platform::Platform& pf;
  platform::Fonts& fonts;
  std::string dataDir;  // the data folder, with its trailing '/'
  DisplayObjects dd;
  SoundTable sounds;
  platform::Random rnd;
  Bindings bindings;  // set by the program's top before the first frame
  Commands in;        // this frame's input and time (shell::Controller)

  int random(int n) { return rnd.random(n); }
  void PlaySound(Sound s) { pf.audio.PlaySound(sounds.handles[s]); }
  void StreamPlay(int channel, Sound s) { pf.audio.StreamPlay(channel, sounds.handles[s]); }
  void StreamStop(Sound s) { pf.audio.StreamStop(sounds.handles[s]); }
  std::string KeyName(int place) { return pf.input.KeyName(place); }
  // The key of a play action as the player reads it (see shell::KeyLabel).
  std::string KeyLabel(Action action) { return shell::KeyLabel(pf.input, bindings[action]); }
  Bindings LayoutBindings() { return DefaultBindings(pf.input); }
  std::string TellBoundKeys(std::string text) {
    return shell::TellBoundKeys(bindings, pf.input, std::move(text));
  }
  // A wait inside the frame: what the frame does after it happens that much later.
  void Sleep(uint32_t ms) {
    pf.clock.Sleep(ms);
    in.now += ms;
  }
  void StopChannel(int channel) { pf.audio.StopSound(channel); }
  // At most one typed character (see persist::ReadTypedKey), then its pause.
  std::string ReadTypedKey(persist::TypedTexts& texts) {
    const persist::TypedCharacter typed = persist::ReadTypedKey(texts, in.keys, in.now);
    if (typed.pauseMs) Sleep(typed.pauseMs);
    return typed.text;
  }
  void SetEffectsVolume(int volume) { pf.audio.SetSFXMasterVolume(volume); }
  void SetMusicVolume(int volume) { pf.audio.SetVolume(MusicChannel, volume); }
  int EffectsVolume() { return pf.audio.SFXMasterVolume(); }
  int MusicVolume() { return pf.audio.Volume(MusicChannel); }
  void MessageBox(std::string_view caption, std::string_view text) {
    pf.dialogs.MessageBox(caption, text);
  }
  void SetPointer(platform::Pointer p) { pf.screen.SetPointer(p); }

  // The back buffer all black, as each frame starts.
  void ClearFrame() { platform::FillSurface(dd.BackBuffer, 0); }
  // Sprite-sheet pictures onto the back buffer; a refused blit draws nothing.
  void BlitKey(const platform::Rect& source, int x, int y) {
    platform::BltFast(dd.BackBuffer, x, y, dd.SpriteSurface, source,
                      platform::kBltSrcColorKey | platform::kBltWait);
  }
  void BlitPlain(const platform::Rect& source, int x, int y) {
    platform::BltFast(dd.BackBuffer, x, y, dd.SpriteSurface, source, platform::kBltWait);
  }
  // A part of the background picture onto the back buffer.
  bool BlitBackground(const platform::Rect& source, int x, int y) {
    return platform::BltFast(dd.BackBuffer, x, y, dd.BackgroundSurface, source, platform::kBltWait);
  }
  // A sheet sprite (game::TSprite) onto the back buffer: it steps its animation by the clock
  // and draws its frame.
  template <class Sprite>
  void DrawSprite(Sprite& sprite) {
    sprite.Draw(dd.BackBuffer, dd.SpriteSurface, pf.clock);
  }
  // A one-pixel frame just inside `r` on the back buffer, in the palette's nearest colour.
  void OutlineRect(const platform::Rect& r, platform::Rgb colour) {
    const uint8_t c = platform::NearestColor(dd.SavedPalette, colour);
    platform::FillSurface(dd.BackBuffer, c, {r.left, r.top, r.right, r.top + 1});
    platform::FillSurface(dd.BackBuffer, c, {r.left, r.bottom - 1, r.right, r.bottom});
    platform::FillSurface(dd.BackBuffer, c, {r.left, r.top, r.left + 1, r.bottom});
    platform::FillSurface(dd.BackBuffer, c, {r.right - 1, r.top, r.right, r.bottom});
  }
  // A canvas on the back buffer for one block of text.
  platform::Canvas TextCanvas() { return platform::Canvas(dd.BackBuffer, dd.SavedPalette, fonts); }
};

// Draws `text` centred on x0: at x0 - (its width div 2).
inline void TextCentred(platform::Canvas& canvas, int x0, int y, std::string_view text) {
  canvas.TextOut(x0 - canvas.TextWidth(text) / 2, y, text);
}

}  // namespace tw::shell
