// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every frame routine reaches the machine through: the frame's commands, the platform,
// the display objects, the sounds and the random generator. Owned by the form; passed
// explicitly. The play rules (src/game) use only `in` and the operations below, never the
// platform or the display objects themselves, and so do the screens (tests/check_layers.sh
// holds both to it); the program's top starts and flips the display and the sound through the
// members, and sets `in` before each frame.
//
// A step (a frame, a click, a key) reads `in`, and draws, plays and waits only by adding to
// `out`: the program's top delivers it after the step (shell::Deliver).

#include <string>

#include "persist/Read_key.h"
#include "platform/Platform.h"
#include "platform/Random.h"
#include "platform/text/Text.h"
#include "shell/Audio.h"
#include "shell/Bindings.h"
#include "shell/Commands.h"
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
  Commands in;        // this frame's input and time (shell::Controller)
  StepOutput out;     // what the step in progress has drawn and asked for so far

  int random(int n) { return rnd.random(n); }
  void PlaySound(Sound s) { out.Ask(PlaySample{s}); }
  void StreamPlay(int channel, Sound s) { out.Ask(PlayStream{channel, s}); }
  void StreamStop(Sound s) { out.Ask(StopStream{s}); }
  std::string KeyName(int place) { return pf.input.KeyName(place); }
  // The key of a play action as the player reads it (see shell::KeyLabel).
  std::string KeyLabel(Action action) { return shell::KeyLabel(pf.input, bindings[action]); }
  Bindings LayoutBindings() { return DefaultBindings(pf.input); }
  std::string TellBoundKeys(std::string text) {
    return shell::TellBoundKeys(bindings, pf.input, std::move(text));
  }
  // A wait inside the frame: the program stands still for `ms` after what the step has asked
  // so far, and what the frame does after it happens that much later.
  void Wait(uint32_t ms) {
    out.Ask(shell::Wait{ms});
    in.now += ms;
  }
  void StopChannel(int channel) { out.Ask(SilenceChannel{channel}); }
  // At most one typed character (see persist::ReadTypedKey), then its pause.
  std::string ReadTypedKey(persist::TypedTexts& texts) {
    const persist::TypedCharacter typed = persist::ReadTypedKey(texts, in.keys, in.now);
    if (typed.pauseMs) Wait(typed.pauseMs);
    return typed.text;
  }
  void SetEffectsVolume(int volume) { out.Ask(shell::SetEffectsVolume{volume}); }
  void SetMusicVolume(int volume) { out.Ask(shell::SetMusicVolume{volume}); }
  // False when no sound device could be opened: nothing is heard.
  bool SoundDevice() const { return pf.audio.DeviceOpen(); }
  // The volumes in force once the step's requests are made.
  int EffectsVolume() { return out.EffectsVolumeAsked().value_or(pf.audio.SFXMasterVolume()); }
  int MusicVolume() { return out.MusicVolumeAsked().value_or(pf.audio.Volume(MusicChannel)); }
  void MessageBox(std::string_view caption, std::string_view text) {
    out.Ask(ShowMessage{std::string(caption), std::string(text)});
  }
  void SetPointer(platform::Pointer p) { out.Ask(ShowPointer{p}); }
  // The screen the next steps show; the program's top moves to it once the step is over.
  void GoTo(uint8_t screen) { out.nextScreen = screen; }
  // The program fades out and ends once the step is over (the main menu's quit question).
  void Quit() { out.quit = true; }
  // The screen that will show after this step, `shown` being the one showing now.
  uint8_t ScreenAfterStep(uint8_t shown) const { return out.nextScreen.value_or(shown); }

  // The step's picture, drawn onto the back buffer in the order asked once the step is over.
  // The whole back buffer in colour 0 (black).
  void ClearFrame() { out.picture.Clear(); }
  // A part of the sprite sheet, its colour key transparent (BlitKey) or not (BlitPlain); a
  // blit that does not fit draws nothing.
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
  // `r` filled on the back buffer, in the palette's nearest colour.
  void FillRect(const platform::Rect& r, platform::Rgb colour) {
    out.picture.Fill(r, platform::NearestColor(dd.SavedPalette, colour));
  }
  // A pen for one block of text of the step's picture.
  TextPen TextCanvas() { return TextPen(out.picture, dd.SavedPalette, fonts); }
};

// Draws what the step has drawn onto the back buffer, then makes what it asked for.
inline void Deliver(Context& cx) {
  Deliver(cx.out, cx.pf, cx.dd, cx.fonts, cx.sounds);
}

}  // namespace tw::shell
