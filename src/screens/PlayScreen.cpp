// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayFrame.h"
#include "game/WeaponsPanel.h"
#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"

namespace tw::screens {

void PlayScreenFrame(Form& f) {
  game::PlayFrame(f.G, f.Cx);
  // "Manette" chosen, then the pad unplugged: nothing steers the submarine, and this says why,
  // under the pause hint.
  if (f.G.UseJoystick && !f.Cx.in.padConnected) {
    auto canvas = f.Cx.TextCanvas();
    canvas.SetFont("Times", 15, platform::FontStyle::Bold, platform::color::Red);
    shell::TextCentred(canvas, 400, 375, _("Aucune manette branchée"));
  }
}

void WeaponsPanelClick(Form& f) {
  game::WeaponsPanelClick(f.G, f.Cx, f.G.MouseX, f.G.MouseY);
}

}  // namespace tw::screens
