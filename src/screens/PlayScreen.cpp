// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayFrame.h"
#include "game/WeaponsPanel.h"
#include "screens/Form.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"

namespace tw::screens {

void PlayScreenFrame(Form& f) {
  game::PlayFrame(f.G, f.Cx);
}

void WeaponsPanelClick(Form& f) {
  game::WeaponsPanelClick(f.G, f.Cx, f.G.MouseX, f.G.MouseY);
}

}  // namespace tw::screens
