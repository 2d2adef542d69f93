// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game speaks UTF-8 everywhere; Windows names files in UTF-16. Every path crosses here on
// its way to a wide-character call, so a player's folder in any script opens.

#include <string>
#include <string_view>

namespace tw::platform::windows {

std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view wide);

}  // namespace tw::platform::windows
