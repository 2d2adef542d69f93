// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's paths are UTF-8 strings. The standard library's paths read a narrow string in the
// system's code page on Windows, and write one back the same way, where a name in another
// script is lost or refused: every path crosses into and out of std::filesystem here, through
// UTF-8's own character type. On the desktop both are a plain copy.

#include <filesystem>
#include <string>
#include <string_view>

namespace tw::platform {

std::filesystem::path PathOf(std::string_view utf8);
std::string Utf8Of(const std::filesystem::path& path);

}  // namespace tw::platform
