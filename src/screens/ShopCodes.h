// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The shop's hidden code entry: eight words that grant a bonus, and the level codes.

#include "game/GameState.h"
#include "persist/Read_key.h"

namespace tw::screens {

// Applies ShopCodeText and empties it: a code word grants its bonus, any other text jumps to
// the level whose code it holds (level 1 for the empty text or an unknown number). Called by
// the shop frame when Enter is down while the entry is open. Throws EConvertError for a text
// that is neither a word nor a number, and then leaves Level and ShopCodeText as they were.
void ApplyShopCode(game::GameState& g, persist::TypedTexts& keys);

}  // namespace tw::screens
