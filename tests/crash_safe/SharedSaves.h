// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What each of two copies of the game saving in one folder at once writes: copy c saves its
// own slot with the save's number k as its score, then inserts the best score 2 × k + c, so
// that every score is distinct and each copy's scores climb.

#include <string>

namespace tw::crashsafe {

inline constexpr int kCopies = 2;
inline constexpr int kSavesEachCopy = 250;
inline constexpr int kSlotOfCopy[kCopies] = {2, 7};

int PointsOfCopy(int copy, int k);
std::string NameOfCopy(int copy);

// All the saves of copy `copy` into the slots and best-scores files, through the game's code.
void SaveAsCopy(const std::string& slotsFile, const std::string& scoresFile, int copy);

}  // namespace tw::crashsafe
