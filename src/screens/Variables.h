// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every variable of the game by its name, for the simulator's dump and set.

#include <string>
#include <string_view>
#include <vector>

namespace tw::screens {

struct Form;

// Each line "Name=value": booleans as True/False, GameScreen by its name, texts whole; then
// the submarine's position while it exists and the occupied count of each table.
std::vector<std::string> DumpVariables(Form& f);

// Sets a variable from its text (numbers, True/False, a screen name). False when no variable
// has that name or the text does not fit it.
bool SetVariable(Form& f, std::string_view name, std::string_view value);

}  // namespace tw::screens
