// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every frame routine reaches the machine through: the platform, the display objects,
// the sounds and the random generator. Owned by the form; passed explicitly. The play rules
// (src/game) use only the operations below, never the platform or the display objects
// themselves, and so do the screens (tests/check_layers.sh holds both to it); the program's
// top starts and flips the display and the sound through the members.

#include <string>

#include "persist/Read_key.h"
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
  // How many times the key went down since the start: tells a new press from a held key.
  uint32_t KeyPresses(int virtualKey) { return pf.input.KeyPresses(virtualKey); }
  int64_t Now() { return static_cast<int64_t>(pf.clock.Now()); }
  // The millisecond clock as it wraps: the sprites' animation times.
  uint32_t Ticks() { return pf.clock.Now(); }
  void Sleep(uint32_t ms) { pf.clock.Sleep(ms); }
  void StopChannel(int channel) { pf.audio.StopSound(channel); }
  platform::JoyReading ReadJoystick() { return pf.input.ReadJoystick(); }
  // Whether the player plays with the pad rather than the keyboard, for the hints that name
  // buttons.
  bool PadInUse() { return pf.input.ReadPad().inUse; }
  // At most one typed character (see persist::ReadTypedKey).
  std::string ReadTypedKey(persist::TypedTexts& texts) {
    return persist::ReadTypedKey(texts, pf.input, pf.clock);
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
  // A canvas on the back buffer for one block of text.
  platform::Canvas TextCanvas() { return platform::Canvas(dd.BackBuffer, dd.SavedPalette, fonts); }
};

// Draws `text` centred on x0: at x0 - (its width div 2).
inline void TextCentred(platform::Canvas& canvas, int x0, int y, std::string_view text) {
  canvas.TextOut(x0 - canvas.TextWidth(text) / 2, y, text);
}

}  // namespace tw::shell
