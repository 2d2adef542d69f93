#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void OptionsFrame(TMainForm&) {}

void OptionsClick(TMainForm&) {}

}  // namespace tw::screens
