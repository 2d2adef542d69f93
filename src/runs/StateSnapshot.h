// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole state a game depends on, as bytes: every variable of Fields.h with the object
// tables slot by slot, the typed keys' memory, the random generator and the play keys'
// bindings. A recorded run keeps the state its game started from, and short hashes of it to
// prove a replay plays the same.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "screens/Form.h"

namespace tw::runs {

// The parts of the state, in the order of their hashes: the variables of Fields.h, then
// "TypedKeys", "Random", "Bindings" and "LastFrame" (the last frame's commands, which the next
// step's events read).
std::vector<std::string> StatePartNames(const screens::Form& f);

std::vector<uint8_t> SaveState(const screens::Form& f);
// False when the bytes are not a state SaveState wrote; the form may then be half loaded.
bool LoadState(screens::Form& f, std::span<const uint8_t> bytes);

struct StateHashes {
  uint32_t whole = 0;
  std::vector<uint8_t> parts;  // one byte for each part, by StatePartNames
};
StateHashes HashState(const screens::Form& f);

}  // namespace tw::runs
