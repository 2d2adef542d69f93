#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void BriefingFrame(TMainForm&) {}

}  // namespace tw::screens
