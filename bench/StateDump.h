// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything a play frame can change, written out as text so that two runs can be compared
// line by line: every variable of the game's field list (screens/Fields.h), every slot of every
// table with all its sprite fields, the random generator's next draws, the clock, the sounds
// asked for and the pixels of the last frame.

#include <string>

#include "platform/headless/Headless.h"
#include "screens/Form.h"

namespace tw::bench {

std::string DumpState(const screens::Form& f, const platform::Headless& h);

// The first line where two dumps differ, with its number; empty when they are equal.
std::string FirstDifference(const std::string& a, const std::string& b);

}  // namespace tw::bench
