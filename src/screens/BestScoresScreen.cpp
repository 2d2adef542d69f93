#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void BestScoresFrame(TMainForm&) {}

}  // namespace tw::screens
