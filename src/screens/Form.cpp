// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Form.h"

namespace tw::screens {

// G refers into *state, so `state` must stay declared before it: members are initialised in
// declaration order.
Form::Form(platform::Platform& pf, platform::Fonts& fonts, std::string dataDir,
           const std::string& userDir)
    : Cx{pf, fonts, dataDir, {}, {}, platform::Random{}, {}, {}, {}},
      state(std::make_unique<game::GameState>(userDir)),
      G(*state) {}

}  // namespace tw::screens
