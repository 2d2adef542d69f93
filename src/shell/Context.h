// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every frame routine reaches the machine through: the platform, the display objects,
// the sounds and the random generator. Owned by the form; passed explicitly. The play rules
// (src/game) use only the operations below, never the platform or the display objects
// themselves, and so do the screens (tests/check_layers.sh holds both to it); the program's
// top starts and flips the display and the sound through the members.
//
// A step (a frame, a click, a key) asks the clock and the input as it goes, but draws, plays
// and waits only by adding to `out`: the shell delivers it after the step (shell::Deliver). A
// wait asked is made before the clock is read again, so that the time read after it is the
// time after it.

#include <string>

#include "persist/Read_key.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "shell/Audio.h"
#include "shell/Bindings.h"
#include "shell/Display.h"
#include "shell/StepOutput.h"
#include "shell/TextPen.h"

namespace tw::shell {

struct Context {
  platform::Platform& pf;
  platform::Fonts& fonts;
  std::string dataDir;  // the data folder, with its trailing '/'
  DisplayObjects dd;
  SoundTable sounds;
  platform::Random rnd;
  Bindings bindings;  // set by the program's top before the first frame
  StepOutput out;     // what the step in progress has drawn and asked for so far

  int random(int n) { return rnd.random(n); }
  void PlaySound(Sound s) { out.Ask(PlaySample{s}); }
  void StreamPlay(int channel, Sound s) { out.Ask(PlayStream{channel, s}); }
  void StreamStop(Sound s) { out.Ask(StopStream{s}); }
  bool KeyDown(int virtualKey) { return pf.input.KeyDown(virtualKey); }
  // How many times the key went down since the start: tells a new press from a held key.
  uint32_t KeyPresses(int virtualKey) { return pf.input.KeyPresses(virtualKey); }
  // Whether the key bound to a play action is held.
  bool ActionHeld(Action action) { return pf.input.KeyDown(platform::vk::Place(bindings[action])); }
  std::string KeyName(int place) { return pf.input.KeyName(place); }
  // The key of a play action as the player reads it (see shell::KeyLabel).
  std::string KeyLabel(Action action) { return shell::KeyLabel(pf.input, bindings[action]); }
  Bindings LayoutBindings() { return DefaultBindings(pf.input); }
  std::string TellBoundKeys(std::string text) {
    return shell::TellBoundKeys(bindings, pf.input, std::move(text));
  }
  int64_t Now() { return static_cast<int64_t>(Ticks()); }
  // The millisecond clock as it wraps: the sprites' animation times.
  uint32_t Ticks() {
    if (out.waitAsked) MakeRequests(out, pf, sounds);
    return pf.clock.Now();
  }
  // The program stands still for `ms` after what the step has asked so far.
  void Wait(uint32_t ms) { out.Ask(shell::Wait{ms}); }
  void StopChannel(int channel) { out.Ask(SilenceChannel{channel}); }
  platform::JoyReading ReadJoystick() { return pf.input.ReadJoystick(); }
  // Whether the player plays with the pad rather than the keyboard, for the hints that name
  // buttons.
  bool PadInUse() { return pf.input.ReadPad().inUse; }
  // At most one typed character (see persist::ReadTypedKey); its pause is a wait asked.
  std::string ReadTypedKey(persist::TypedTexts& texts);
  void SetEffectsVolume(int volume) { out.Ask(shell::SetEffectsVolume{volume}); }
  void SetMusicVolume(int volume) { out.Ask(shell::SetMusicVolume{volume}); }
  // The volumes in force once the step's requests are made.
  int EffectsVolume() { return out.EffectsVolumeAsked().value_or(pf.audio.SFXMasterVolume()); }
  int MusicVolume() { return out.MusicVolumeAsked().value_or(pf.audio.Volume(MusicChannel)); }
  void MessageBox(std::string_view caption, std::string_view text) {
    out.Ask(ShowMessage{std::string(caption), std::string(text)});
  }
  void SetPointer(platform::Pointer p) { out.Ask(ShowPointer{p}); }

  // The back buffer all black, as each frame starts.
  void ClearFrame() { out.picture.Clear(); }
  // Sprite-sheet pictures onto the back buffer; a blit that does not fit draws nothing.
  void BlitKey(const platform::Rect& source, int x, int y) {
    out.picture.Blit(Picture::SpriteSheet, true, source, x, y);
  }
  void BlitPlain(const platform::Rect& source, int x, int y) {
    out.picture.Blit(Picture::SpriteSheet, false, source, x, y);
  }
  // A part of the background picture onto the back buffer; false when it will not be drawn.
  bool BlitBackground(const platform::Rect& source, int x, int y) {
    out.picture.Blit(Picture::Background, false, source, x, y);
    return platform::BlitFits(dd.BackBuffer, x, y, dd.BackgroundSurface, source);
  }
  // A one-pixel frame just inside `r` on the back buffer, in the palette's nearest colour.
  void OutlineRect(const platform::Rect& r, platform::Rgb colour) {
    out.picture.Outline(r, platform::NearestColor(dd.SavedPalette, colour));
  }
  // A pen for one block of text of the step's picture.
  TextPen TextCanvas() { return TextPen(out.picture, dd.SavedPalette, fonts); }
};

// The clock persist::ReadTypedKey reads through a step: its pause becomes a wait asked.
class StepClock final : public platform::Clock {
 public:
  explicit StepClock(Context& cx) : cx_(cx) {}
  uint32_t Now() override { return cx_.Ticks(); }
  void Sleep(uint32_t ms) override { cx_.Wait(ms); }

 private:
  Context& cx_;
};

inline std::string Context::ReadTypedKey(persist::TypedTexts& texts) {
  StepClock clock(*this);
  return persist::ReadTypedKey(texts, pf.input, clock);
}

// Draws what the step has drawn onto the back buffer, then makes what it asked for.
inline void Deliver(Context& cx) {
  Deliver(cx.out, cx.pf, cx.dd, cx.fonts, cx.sounds);
}

}  // namespace tw::shell
