// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/LevelCodes.h"

#include <array>

#include "persist/TextFile.h"

namespace tw::screens {

namespace {

// Levels 2 to 42, in order: six digits, no leading zero, all distinct.
constexpr std::array<int, 41> kLevelCodes = {
    473700, 226108, 608692, 380760, 637969, 650054, 766997, 445527, 658878, 765778, 240309,
    893953, 342168, 983648, 169351, 675553, 370952, 197437, 662727, 396050, 147468, 360720,
    847923, 678286, 903532, 214499, 786830, 654410, 711885, 944586, 887026, 531722, 932605,
    604915, 693822, 255912, 570176, 445051, 892959, 397327, 166503};

constexpr int kFirstCodedLevel = 2;

}  // namespace

std::string LevelCode(int level) {
  if (level < kFirstCodedLevel ||
      level >= kFirstCodedLevel + static_cast<int>(kLevelCodes.size())) {
    return "";
  }
  return std::to_string(kLevelCodes[level - kFirstCodedLevel]);
}

int LevelForCode(std::string_view text) {
  if (text.empty()) return 1;
  const int value = persist::StrToInt(text);
  for (size_t i = 0; i < kLevelCodes.size(); ++i) {
    if (kLevelCodes[i] == value) return kFirstCodedLevel + static_cast<int>(i);
  }
  return 1;
}

}  // namespace tw::screens
