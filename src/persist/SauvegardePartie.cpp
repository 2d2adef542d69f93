// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/SauvegardePartie.h"

#include <vector>

#include "persist/FileReplace.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"

namespace tw::persist {

namespace {

struct GroupDefaults {
  int firstSlot, lastSlot;
  SavedPlay play;
  const char* difficulty;
};

// A new game of each difficulty: fire down is owned and selected in the easy groups only.
constexpr std::array<GroupDefaults, 3> kGroups = {{
    {0,
     3,
     {.Level = 1,
      .Score = 0,
      .Money = 500,
      .Lives = 4,
      .ShipsToSink = 3,
      .Health = 21,
      .Air = 42,
      .Fuel = 42,
      .Missiles = 250,
      .AirRaids = 3,
      .Invincibilities = 3,
      .Specials = 4,
      .SuperFasts = 2,
      .Lasers = 2,
      .SubModel = 2,
      .FireDown = true,
      .OwnsDown = true,
      .FireSimple = true},
     "Facile"},
    {4,
     6,
     {.Level = 1,
      .Score = 0,
      .Money = 150,
      .Lives = 3,
      .ShipsToSink = 3,
      .Health = 17,
      .Air = 35,
      .Fuel = 35,
      .Missiles = 130,
      .AirRaids = 2,
      .Invincibilities = 1,
      .Specials = 2,
      .SuperFasts = 0,
      .Lasers = 1,
      .SubModel = 1,
      .FireDown = true,
      .OwnsDown = true,
      .FireSimple = true},
     "Moyen"},
    {7,
     9,
     {.Level = 1,
      .Score = 0,
      .Money = 0,
      .Lives = 2,
      .ShipsToSink = 3,
      .Health = 10,
      .Air = 20,
      .Fuel = 20,
      .Missiles = 50,
      .AirRaids = 0,
      .Invincibilities = 0,
      .Specials = 1,
      .SuperFasts = 0,
      .Lasers = 0,
      .SubModel = 0,
      .FireSimple = true},
     "Difficile"},
}};

}  // namespace

void SauvegardePartie::ResetSlots() {
  const FileLock lock(path_);
  FillDefaults();
  WriteSlotsFile();
}

void SauvegardePartie::FillDefaults() {
  tablesStamp_.reset();
  for (const auto& group : kGroups) {
    for (int s = group.firstSlot; s <= group.lastSlot; ++s) {
      Slots[s][kNumberLine] = std::to_string(s + 1);
      EncodeSlot({group.play, "Nouvelle partie", group.difficulty}, Slots[s]);
    }
  }
}

void SauvegardePartie::WriteSlotsFile() const {
  std::vector<std::string> lines;
  lines.reserve(kSlotCount * kLinesPerSlot);
  for (int s = 0; s < kSlotCount; ++s) {
    lines.insert(lines.end(), Slots[s].begin(), Slots[s].end());
  }
  WriteLines(path_, lines);
}

void SauvegardePartie::ReadSlotsFile() {
  ReadSlotsFileUnless(std::nullopt);
}

void SauvegardePartie::ReadSlotsFileUnless(const std::optional<platform::FileStamp>& known) {
  std::optional<platform::FileStamp> stamp = known;
  tablesStamp_.reset();
  ReadFailed = true;
  const auto read = ReadLinesIfChanged(path_, stamp);
  ReadFailed = false;
  tablesStamp_ = stamp;
  if (!read) return;
  const std::vector<std::string>& lines = *read;
  size_t next = 0;
  auto take = [&]() { return next < lines.size() ? lines[next++] : (++next, std::string()); };
  for (auto& slot : Slots) {
    for (auto& line : slot) line = take();
  }
}

bool SauvegardePartie::ReadUnlessMissing(bool unlessUnchanged) {
  try {
    ReadSlotsFileUnless(unlessUnchanged ? tablesStamp_ : std::nullopt);
    return true;
  } catch (const EInOutError& error) {
    if (error.code != kFileNotFound) throw;
    ReadFailed = false;
    return false;
  }
}

void SauvegardePartie::ReadSlotsFileOrDefaults() {
  if (ReadUnlessMissing(true)) return;
  // The defaults can be played even when they cannot be written.
  FillDefaults();
  // Another copy of the game may have written the file since: only under the lock is its
  // absence sure.
  const FileLock lock(path_);
  if (ReadUnlessMissing(false)) return;
  WriteSlotsFile();
}

void SauvegardePartie::SaveSlot(int slot, const SavedGame& game) {
  // The other slots are taken from the file as it stands under the lock, so a save of another
  // copy of the game since our last read is kept. A file that has gone is written from what we
  // hold; a file that cannot be read is never written.
  const FileLock lock(path_);
  ReadUnlessMissing(false);
  tablesStamp_.reset();
  EncodeSlot(game, Slots[slot]);
  WriteSlotsFile();
}

}  // namespace tw::persist
