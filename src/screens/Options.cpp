// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen: the effects and music volumes, four steps each, keyboard or joystick,
// and the way to the keys screen. "Manette" needs a pad plugged in. Nothing chosen here is kept
// between runs (the keys are).

#include <algorithm>

#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/Notice.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "screens/TextButton.h"
#include "shell/SheetMap.h"
#include "shell/Zone.h"

namespace tw::screens {

namespace {

namespace color = platform::color;
using shell::sheet::kRadioOff;
using shell::sheet::kRadioOn;

constexpr int kVolumeRadioYs[] = {153, 173, 193, 213};
constexpr int kEffectsRadioX = 75, kMusicRadioX = 345;
constexpr const char* kVolumeSteps[] = {N_("Muet"), N_("Faible"), N_("Moyen"), N_("Fort")};
constexpr int kVolumeStepValues[] = {0, 85, 170, 255};
constexpr const char* kNoPad = N_("Aucune manette branchée");

enum class Control { Keyboard, Joystick, Effects, Music };

struct OptionZone {
  shell::Zone zone;
  Control control;
  int volume;
};

// Every zone is tested, in this order. The last two lie on the menu picture, unlabelled.
constexpr OptionZone kZones[] = {
    {{626, 637, 173, 186}, Control::Keyboard, 0}, {{626, 637, 193, 206}, Control::Joystick, 0},
    {{75, 88, 153, 166}, Control::Effects, 0},    {{75, 88, 173, 186}, Control::Effects, 85},
    {{75, 88, 193, 206}, Control::Effects, 170},  {{75, 88, 213, 226}, Control::Effects, 255},
    {{346, 357, 153, 166}, Control::Music, 0},    {{346, 357, 173, 186}, Control::Music, 85},
    {{346, 357, 193, 206}, Control::Music, 170},  {{346, 357, 213, 226}, Control::Music, 255},
    {{200, 230, 401, 429}, Control::Music, 85},   {{401, 429, 401, 429}, Control::Music, 170},
};

void Apply(Form& f, const OptionZone& zone) {
  auto& g = f.G;
  switch (zone.control) {
    case Control::Keyboard:
      g.UseKeyboard = true;
      g.UseJoystick = false;
      break;
    case Control::Joystick:
      // Without a pad nothing would steer the submarine.
      if (!f.Cx.in.padConnected) {
        Tell(f, kNoPad);
        f.Cx.PlaySound(shell::SndRefused);
        break;
      }
      g.UseKeyboard = false;
      g.UseJoystick = true;
      break;
    case Control::Effects:
      f.Cx.SetEffectsVolume(zone.volume);
      // The shot sounds at the new volume, so "Muet" plays nothing.
      if (zone.volume > 0) f.Cx.PlaySound(shell::SndPlayerShot);
      break;
    case Control::Music:
      f.Cx.SetMusicVolume(zone.volume);
      break;
  }
}

// The way to the keys screen, under the control device.
constexpr shell::Zone kKeysZone{626, 745, 228, 251};

}  // namespace

void OptionsFrame(Form& f) {
  const auto& g = f.G;
  f.Cx.BlitKey(shell::sheet::kMenuPicture, 0, 0);
  // The steps in force are read back from the sound library, which keeps what was last set.
  const int effects = f.Cx.EffectsVolume(), music = f.Cx.MusicVolume();
  for (int i = 0; i < 4; ++i) {
    const int step = kVolumeStepValues[i];
    f.Cx.BlitKey(effects == step ? kRadioOn : kRadioOff, kEffectsRadioX, kVolumeRadioYs[i]);
    f.Cx.BlitKey(music == step ? kRadioOn : kRadioOff, kMusicRadioX, kVolumeRadioYs[i]);
  }
  f.Cx.BlitKey(g.UseKeyboard ? kRadioOn : kRadioOff, 625, 173);
  f.Cx.BlitKey(g.UseJoystick ? kRadioOn : kRadioOff, 625, 193);
  DrawMenuHighlights(f, true);

  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 30, platform::FontStyle::Bold, color::White);
  shell::TextCentred(canvas, 400, 7, _("Options"));
  canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::Lime);
  canvas.TextOut(50, 130, _("Volume sonore global"));
  for (int i = 0; i < 4; ++i) canvas.TextOut(100, 150 + 20 * i, _(kVolumeSteps[i]));
  canvas.TextOut(320, 130, _("Volume de la musique"));
  for (int i = 0; i < 4; ++i) canvas.TextOut(370, 150 + 20 * i, _(kVolumeSteps[i]));
  if (!f.Cx.SoundDevice()) {
    // The volumes still answer: what is chosen is kept for the run.
    canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::Yellow);
    canvas.TextOut(50, 240, _("Aucun son : pas de périphérique audio"));
    canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::Lime);
  }
  canvas.TextOut(630, 130, _("Commandes"));
  canvas.TextOut(650, 170, _("Clavier"));
  if (!f.Cx.in.padConnected) canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::Grey);
  canvas.TextOut(650, 190, _("Manette"));
  if (!f.Cx.in.padConnected) {
    canvas.SetFont("Times", 11, platform::FontStyle::Bold, color::Yellow);
    // Under the column, and kept inside the screen in every language.
    canvas.TextOut(std::min(630, platform::kScreenWidth - 4 - canvas.TextWidth(_(kNoPad))), 209,
                   _(kNoPad));
  }
  DrawTextButton(f, kKeysZone, _("Touches…"));
}

std::vector<FocusTarget> OptionsFocus(Form& f) {
  // The volumes, column after column, then the control device and the keys: every zone drawn.
  std::vector<FocusTarget> targets;
  constexpr const char* kNames[] = {"keyboard",   "pad",    "effects0", "effects85", "effects170",
                                    "effects255", "music0", "music85",  "music170",  "music255"};
  for (size_t i = 2; i < std::size(kNames); ++i)
    targets.push_back(AtCentre(kNames[i], kZones[i].zone));
  targets.push_back(AtCentre(kNames[0], kZones[0].zone));
  targets.push_back(AtCentre(kNames[1], kZones[1].zone));
  targets.push_back(AtCentre("keys", kKeysZone));
  for (const FocusTarget& target : MenuButtonTargets(f)) targets.push_back(target);
  return targets;
}

void OptionsClick(Form& f) {
  for (const OptionZone& zone : kZones) {
    if (zone.zone.Holds(f.G.MouseX, f.G.MouseY)) Apply(f, zone);
  }
  if (kKeysZone.Holds(f.G.MouseX, f.G.MouseY)) {
    f.AwaitedAction.reset();
    f.Cx.GoTo(game::gsKeys);
  }
}

}  // namespace tw::screens
