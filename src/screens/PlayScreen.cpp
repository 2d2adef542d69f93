// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayFrame.h"
#include "game/WeaponsPanel.h"
#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void PlayScreenFrame(TMainForm& f) {
  game::PlayFrame(f.G, f.Cx);
}

void WeaponsPanelClick(TMainForm& f) {
  game::WeaponsPanelClick(f.G, f.Cx);
}

}  // namespace tw::screens
