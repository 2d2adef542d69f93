#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void CreditsFrame(TMainForm&) {}

void HelpFrame(TMainForm&) {}

void HelpPageClick(TMainForm&) {}

}  // namespace tw::screens
