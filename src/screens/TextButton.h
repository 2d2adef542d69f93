// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A button of lettering in a thin frame, as the options and keys screens draw them: lime, and
// white under the pointer. Its zone is where it is drawn and where it takes clicks.

#include <string_view>

#include "screens/Form.h"
#include "shell/Zone.h"

namespace tw::screens {

void DrawTextButton(Form& f, const shell::Zone& zone, std::string_view label);

}  // namespace tw::screens
