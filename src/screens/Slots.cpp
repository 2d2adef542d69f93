#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void SlotsFrame(TMainForm&) {}

void SlotsListClick(TMainForm&) {}

}  // namespace tw::screens
