// SPDX-License-Identifier: GPL-3.0-or-later
// The slots file as the slots screen reads it on every frame: any bytes fill the ten slots,
// starting a slot either gives its values or raises the conversion error, and the tables are
// written and read back unchanged as exactly 270 lines.

#include "Require.h"
#include "ScratchFile.h"
#include "persist/SauvegardePartie.h"
#include "persist/TextFile.h"
#include "platform/Errors.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using tw::persist::SauvegardePartie;
  static const tw::fuzz::ScratchFile scratch("Partie.txt");
  scratch.Write(data, size);
  SauvegardePartie slots(scratch.Path());
  slots.ReadSlotsFile();
  for (int slot = 0; slot < tw::persist::kSlotCount; ++slot) {
    try {
      slots.Load(slot);
    } catch (const tw::EConvertError&) {
      // a column that is not a number: the game shows the error box once
    }
  }
  slots.WriteSlotsFile();
  tw::fuzz::Require(tw::persist::ReadLines(scratch.Path()).size() ==
                        static_cast<size_t>(tw::persist::kSlotCount * tw::persist::kLinesPerSlot),
                    "the slots file is written as 270 lines");
  SauvegardePartie reread(scratch.Path());
  reread.ReadSlotsFile();
  tw::fuzz::Require(reread.Slots == slots.Slots, "written slots read back unchanged");
  return 0;
}
