// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the kill test's saver writes, save after save, and what the two files must hold after
// any number of saves: the saver and the checker share this one description.
//
// Save k (k = 1, 2, ...) stores slot (k - 1) mod 10 with values made from k, then inserts a best
// score of k points. Every file on disk must therefore be, byte for byte, the version written
// by one save K.

#include <filesystem>
#include <string>
#include <vector>

#include "persist/SauvegardePartie.h"

namespace tw::crashsafe {

inline constexpr const char* kScoresFile = "MeilleurScore.txt";
inline constexpr const char* kSlotsFile = "Partie.txt";

int SlotOfSave(int k);
// Column 2 (the score) holds k itself, so the newest save in a file is the largest score.
persist::SavedGame SavedGameOfSave(int k);
std::string NameOfSave(int k);
std::string LevelOfSave(int k);

// The exact bytes of each file once saves 1..K are done (K = 0: the fresh files), given the
// lines of the fresh slots file.
std::string SlotsFileAfter(const std::vector<std::string>& freshSlots, int K);
std::string ScoresFileAfter(int K);

// The lines as the game writes them: Windows-1252, each ended by CR LF.
std::string FileBytes(const std::vector<std::string>& lines);

// What the checker knows between two kills.
struct FolderState {
  std::vector<std::string> freshSlots;
  int slotsSave = 0;   // K of the slots file
  int scoresSave = 0;  // K of the best-scores file
  bool temporaryLeft = false;
};

// Writes the fresh files into an empty folder, as a reset in the game does.
FolderState StartFolder(const std::filesystem::path& folder);

// Reads the folder as the game would and checks that each file is whole: the game's readers
// accept it, it has the right number of lines, and its bytes are exactly those of one save.
// Returns the empty text when all holds, else what is wrong.
std::string CheckFolder(const std::filesystem::path& folder, FolderState& state);

}  // namespace tw::crashsafe
