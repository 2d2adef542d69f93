// SPDX-License-Identifier: GPL-3.0-or-later
#include "SharedSaves.h"

#include "persist/SauvegardePartie.h"
#include "persist/Score.h"

namespace tw::crashsafe {

int PointsOfCopy(int copy, int k) {
  return 2 * k + copy;
}

std::string NameOfCopy(int copy) {
  return "copie " + std::to_string(copy);
}

void SaveAsCopy(const std::string& slotsFile, const std::string& scoresFile, int copy) {
  persist::SauvegardePartie slots(slotsFile);
  persist::Score scores(scoresFile);
  slots.ReadSlotsFile();
  scores.LoadBestScores();
  for (int k = 1; k <= kSavesEachCopy; ++k) {
    persist::SavedGame values;
    values.Level = 1;
    values.Score = k;
    values.Title = NameOfCopy(copy);
    slots.SaveSlot(kSlotOfCopy[copy], values);
    scores.InsertBestScore(PointsOfCopy(copy, k), NameOfCopy(copy), "1");
  }
}

}  // namespace tw::crashsafe
