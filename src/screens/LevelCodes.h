// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The level codes: shown by the briefing, typed in the shop to jump to a level.

#include <string>
#include <string_view>

namespace tw::screens {

// The code of a level from 2 to 42; the empty text for any other level.
std::string LevelCode(int level);

// The level whose code the text holds: 1 for the empty text or a number no level has.
// Throws EConvertError when the text is not a decimal integer.
int LevelForCode(std::string_view text);

}  // namespace tw::screens
