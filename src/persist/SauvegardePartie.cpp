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
  std::array<const char*, kSlotColumns - 1> columns;  // columns 1 to 15
  const char* difficulty;
  bool fireDown;  // flags 0 and 1
};

constexpr std::array<GroupDefaults, 3> kGroups = {{
    {0,
     3,
     {"1", "0", "500", "4", "3", "21", "42", "42", "250", "3", "3", "4", "2", "2", "2"},
     "Facile",
     true},
    {4,
     6,
     {"1", "0", "150", "3", "3", "17", "35", "35", "130", "2", "1", "2", "0", "1", "1"},
     "Moyen",
     true},
    {7,
     9,
     {"1", "0", "0", "2", "3", "10", "20", "20", "50", "0", "0", "1", "0", "0", "0"},
     "Difficile",
     false},
}};

}  // namespace

bool TextToFlag(const std::string& text) {
  return text == "True";
}

std::string FlagToText(bool flag) {
  return flag ? "True" : "False";
}

void SauvegardePartie::ResetSlots() {
  const FileLock lock(path_);
  FillDefaults();
  WriteSlotsFile();
}

void SauvegardePartie::FillDefaults() {
  tablesStamp_.reset();
  for (const auto& group : kGroups) {
    for (int s = group.firstSlot; s <= group.lastSlot; ++s) {
      SlotColumns[s][0] = std::to_string(s + 1);
      for (int c = 1; c < kSlotColumns; ++c) SlotColumns[s][c] = group.columns[c - 1];
      SlotTexts[s] = {"Nouvelle partie", group.difficulty};
      for (int f = 0; f < kSlotFlags; ++f) SlotFlags[s][f] = FlagToText(false);
      SlotFlags[s][0] = SlotFlags[s][1] = FlagToText(group.fireDown);
      SlotFlags[s][2] = FlagToText(true);
    }
  }
}

void SauvegardePartie::WriteSlotsFile() const {
  std::vector<std::string> lines;
  lines.reserve(kSlotCount * kLinesPerSlot);
  for (int s = 0; s < kSlotCount; ++s) {
    lines.insert(lines.end(), SlotColumns[s].begin(), SlotColumns[s].end());
    lines.insert(lines.end(), SlotTexts[s].begin(), SlotTexts[s].end());
    lines.insert(lines.end(), SlotFlags[s].begin(), SlotFlags[s].end());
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
  for (int s = 0; s < kSlotCount; ++s) {
    for (auto& column : SlotColumns[s]) column = take();
    for (auto& text : SlotTexts[s]) text = take();
    for (auto& flag : SlotFlags[s]) flag = take();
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

void SauvegardePartie::SaveSlot(int slot, const SlotValues& values) {
  // The other slots are taken from the file as it stands under the lock, so a save of another
  // copy of the game since our last read is kept. A file that has gone is written from what we
  // hold; a file that cannot be read is never written.
  const FileLock lock(path_);
  ReadUnlessMissing(false);
  tablesStamp_.reset();
  size_t v = 0;
  for (int c = 1; c < kSlotColumns; ++c) SlotColumns[slot][c] = values[v++];
  for (auto& text : SlotTexts[slot]) text = values[v++];
  for (auto& flag : SlotFlags[slot]) flag = values[v++];
  WriteSlotsFile();
}

}  // namespace tw::persist
