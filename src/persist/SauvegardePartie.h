// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ten game slots, kept in memory as texts and stored one value per line, 27 lines a slot.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/RegularFile.h"

namespace tw::persist {

constexpr int kSlotCount = 10;
constexpr int kSlotColumns = 16;
constexpr int kSlotFlags = 9;
constexpr int kLinesPerSlot = kSlotColumns + 2 + kSlotFlags;

// What each column of a slot holds (SlotColumns[slot][column]), in file order.
enum SlotColumn : int {
  colSlotNumber = 0,
  colLevel,
  colScore,
  colMoney,
  colLives,
  colShipsToSink,
  colHealth,
  colAir,
  colFuel,
  colMissiles,
  colAirRaids,
  colInvincibilities,
  colSpecials,
  colSuperFasts,
  colLasers,
  colSubModel,
};
static_assert(colSubModel + 1 == kSlotColumns);

// What each flag of a slot holds (SlotFlags[slot][flag]), in file order.
enum SlotFlag : int {
  flagFireDown = 0,
  flagOwnsDown,
  flagFireSimple,
  flagFireDouble,
  flagOwnsDouble,
  flagFireTriple,
  flagOwnsTriple,
  flagFireQuad,
  flagOwnsQuad,
};
static_assert(flagOwnsQuad + 1 == kSlotFlags);

// SlotTexts[slot][text].
enum SlotText : int { textTitle = 0, textDifficulty };

// The 26 values a save stores, in file order without column 0: columns 1 to 15, the title,
// the difficulty name, then flags 0 to 8.
using SlotValues = std::array<std::string, kLinesPerSlot - 1>;

class SauvegardePartie {
 public:
  explicit SauvegardePartie(std::string path) : path_(std::move(path)) {}

  std::array<std::array<std::string, kSlotColumns>, kSlotCount> SlotColumns{};
  std::array<std::array<std::string, 2>, kSlotCount> SlotTexts{};  // by SlotText
  std::array<std::array<std::string, kSlotFlags>, kSlotCount> SlotFlags{};

  // The defaults of the three difficulty groups, then the file is written.
  void ResetSlots();
  void WriteSlotsFile() const;
  // Reads the file into the tables; lines past the end of a short file read as empty texts.
  // A file that cannot be read leaves the tables as they were.
  void ReadSlotsFile();
  // The slots screen's read, on every frame: a missing file is first created with the defaults,
  // and a file that has not changed since the tables were read from it is not read again.
  void ReadSlotsFileOrDefaults();
  // Stores one slot (column 0 keeps its text) into the file as it stands now, under its lock:
  // throws, writing nothing, when the file exists and cannot be read.
  void SaveSlot(int slot, const SlotValues& values);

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

bool TextToFlag(const std::string& text);
std::string FlagToText(bool flag);

}  // namespace tw::persist
