#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void PlayScreenFrame(TMainForm&) {}

void WeaponsPanelClick(TMainForm&) {}

}  // namespace tw::screens
