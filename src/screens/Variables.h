// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's dump and set, over the field list of screens/Fields.h.

#include <string>
#include <string_view>
#include <vector>

namespace tw::screens {

struct Form;

// Each line "Name=value": booleans as True/False, GameScreen by its name, texts whole; then
// the submarine's position while it exists and the occupied count of each table.
std::vector<std::string> DumpVariables(Form& f);

// "Binding.Fire=W" and the like: each play action with the name of its key.
std::vector<std::string> DumpBindings(Form& f);

// Sets a variable from its text (numbers, True/False, a screen name). False when no variable
// has that name or the text does not fit it.
bool SetVariable(Form& f, std::string_view name, std::string_view value);

}  // namespace tw::screens
