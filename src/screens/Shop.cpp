#include "screens/Screens.h"
#include "screens/Tidewolf.h"

namespace tw::screens {

void ShopFrame(TMainForm&) {}

void ShopClick(TMainForm&) {}

}  // namespace tw::screens
