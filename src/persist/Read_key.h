// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Typed text without keyboard messages: each call looks at a fixed set of keys as the frame read
// them and yields at most one character, after which the caller pauses 100 ms. A key yields
// when it goes down; held on, it waits 500 ms before it repeats, so an ordinary press types one
// letter.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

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
  // By virtual key: its presses when a screen that types opened with it held. Such a key was
  // meant for the screen before (fire, pause held as the last life ends): it types nothing
  // until it is released and pressed again.
  std::map<int, uint32_t> heldAtOpen;
};

// Longer than any ordinary press: a key held past it is meant to repeat. The typing caret
// blinks at the same pace.
inline constexpr uint32_t kRepeatDelay = 500;
// The rest after each key that yields.
inline constexpr uint32_t kKeyPause = 100;

// Every character the keys may type, in the order the keys are tested: the letters, the
// keypad's digits and Space.
inline constexpr std::string_view kTypedCharacters = "abcdefghijklmnopqrstuvwxyz0123456789 ";

struct TypedCharacter {
  std::string text;
  uint32_t pauseMs = 0;  // how long the caller waits before it goes on
};

// The character of the first key down ("a".."z", "0".."9" from the keypad, " "), or "". A key
// still held since it yielded counts as not down for its first 500 ms. Backspace, tested last,
// shortens the text that it edits whenever it is held, and yields nothing. `now`: the frame's
// millisecond clock.
TypedCharacter ReadTypedKey(TypedTexts& texts, const platform::KeyReadings& keys, uint32_t now);

// Whether `virtualKey`, as the frame read it, yields now by the rule above; a key that yields
// is remembered, so that held on it waits before it repeats.
bool KeyYields(TypedTexts& texts, const platform::KeyReadings& keys, int virtualKey, uint32_t now);

// What Backspace does: the last character of the text it edits goes.
void EraseLastTyped(TypedTexts& texts);

// A screen opens: every typing key held now (the letter grid's included) types nothing until it
// is pressed again.
void HoldBackHeldKeys(TypedTexts& texts, const platform::KeyReadings& keys);

// Cuts PlayerName to its first 16 characters.
void CapPlayerName(TypedTexts& texts);

}  // namespace tw::persist
