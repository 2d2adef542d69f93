// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten game slots, kept in memory as the file's texts and stored one value per line, 27
// lines a slot (see SavedGame.h for what each line holds).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "persist/SavedGame.h"
#include "platform/files/RegularFile.h"

namespace tw::persist {

class SauvegardePartie {
 public:
  explicit SauvegardePartie(std::string path) : path_(std::move(path)) {}

  std::array<SlotLines, kSlotCount> Slots{};

  // The defaults of the three difficulty groups, then the file is written.
  void ResetSlots();
  void WriteSlotsFile() const;
  // Reads the file into the tables; lines past the end of a short file read as empty texts.
  // A file that cannot be read leaves the tables as they were.
  void ReadSlotsFile();
  // The slots screen's read, on every frame: a missing file is first created with the defaults,
  // and a file that has not changed since the tables were read from it is not read again.
  void ReadSlotsFileOrDefaults();
  // Stores one slot (its number line keeps its text) into the file as it stands now, under its
  // lock: throws, writing nothing, when the file exists and cannot be read.
  void SaveSlot(int slot, const SavedGame& game);
  // The game a slot holds; throws EConvertError naming the file and the line of a bad number.
  SavedGame Load(int slot) const { return DecodeSlot(Slots[slot], path_, slot); }
  // The text of one line of a slot, as the file has it.
  const std::string& Text(int slot, int line) const { return Slots[slot][line]; }

  // True after a read that failed for any reason but a missing file: the tables then do not
  // hold the file, and nothing may be written from them.
  bool ReadFailed = false;

  const std::string& Path() const { return path_; }

  // The file faults met on the last frame of the slots screen, by message: a fault goes to the
  // error box when it appears, not again on every frame while it lasts.
  std::vector<std::string> FaultsShown;

 private:
  void FillDefaults();
  // Reads the file into the tables, or nothing when the tables hold its version `known`.
  void ReadSlotsFileUnless(const std::optional<platform::FileStamp>& known);
  // False, with the tables untouched, when the file does not exist.
  bool ReadUnlessMissing(bool unlessUnchanged);

  std::string path_;
  // The version of the file the tables hold; empty once they may hold anything else.
  std::optional<platform::FileStamp> tablesStamp_;
};

}  // namespace tw::persist
