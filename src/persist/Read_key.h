// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed text without keyboard messages: each call looks at a fixed set of keys as the frame read
// them and yields at most one character, after which the caller pauses 100 ms. A key yields
// when it goes down; held on, it waits 500 ms before it repeats, so an ordinary press types one
// letter.

#include <cstdint>
#include <map>
#include <string>

#include "platform/Platform.h"

namespace tw::persist {

// The press of a key that yielded: which one (the key's press count) and when it first yielded.
struct KeyYield {
  uint32_t press = 0;
  uint32_t at = 0;
};

struct TypedTexts {
  std::string PlayerName;          // lives for the whole run
  std::string ShopCodeText;        // the shop's hidden code entry
  bool CodeEntryActive = false;    // Backspace edits ShopCodeText while set, else PlayerName
  std::map<int, KeyYield> yields;  // by virtual key
};

// Longer than any ordinary press: a key held past it is meant to repeat. The typing caret
// blinks at the same pace.
inline constexpr uint32_t kRepeatDelay = 500;

struct TypedCharacter {
  std::string text;
  uint32_t pauseMs = 0;  // how long the caller waits before it goes on
};

// The character of the first key down ("a".."z", "0".."9" from the keypad, " "), or "". A key
// still held since it yielded counts as not down for its first 500 ms. Backspace, tested last,
// shortens the text that it edits whenever it is held, and yields nothing. `now`: the frame's
// millisecond clock.
TypedCharacter ReadTypedKey(TypedTexts& texts, const platform::KeyReadings& keys, uint32_t now);

// Cuts PlayerName to its first 16 characters.
void CapPlayerName(TypedTexts& texts);

}  // namespace tw::persist
