// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of the twins a file's replacement is written to, on every system: FILE.tmp-XXXXXX
// beside the file (FILE.tmp in older builds).

#include <cstddef>
#include <string_view>

namespace tw::persist {

constexpr std::string_view kTwinMark = ".tmp";
constexpr size_t kTwinSuffix = 6;
constexpr std::string_view kSuffixLetters =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace tw::persist
