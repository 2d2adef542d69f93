// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed text without keyboard messages: each call polls a fixed set of keys once and yields at
// most one character, then pauses 100 ms so that a held key is not taken again at once.

#include <string>

#include "platform/Platform.h"

namespace tw::persist {

struct TypedTexts {
  std::string PlayerName;        // lives for the whole run
  std::string ShopCodeText;      // the shop's hidden code entry
  bool CodeEntryActive = false;  // Backspace edits ShopCodeText while set, else PlayerName
};

// The character of the first key held ("a".."z", "0".."9" from the keypad, " "), or "".
// Backspace shortens the text that it edits and yields nothing.
std::string ReadTypedKey(TypedTexts& texts, platform::Input& input, platform::Clock& clock);

// Cuts PlayerName to its first 16 characters.
void CapPlayerName(TypedTexts& texts);

}  // namespace tw::persist
