#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void GameOverFrame(TMainForm&) {}

}  // namespace tw::screens
