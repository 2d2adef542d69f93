// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keys by their place on the keyboard: the USB usage number of the key (SDL's scancode), the
// same whatever the layout prints on it. The player's bindings are places; the US layout's
// places and names stand in where there is no real keyboard (the headless back end) and for a
// key the player's layout does not have.

#include <string>

namespace tw::platform {

namespace place {
constexpr int A = 4;  // A .. Z follow each other
constexpr int Return = 40, Escape = 41, Backspace = 42, Space = 44;
constexpr int F1 = 58;  // F1 .. F12 follow each other
constexpr int F2 = F1 + 1, F3 = F1 + 2;
constexpr int Right = 79, Left = 80, Down = 81, Up = 82;
constexpr int KeypadEnter = 88, Keypad1 = 89, Keypad0 = 98;  // Keypad1 .. Keypad9 follow
constexpr int LeftCtrl = 224;
constexpr int Count = 512;  // every place is below
constexpr int Letter(char upper) {
  return A + (upper - 'A');
}
}  // namespace place

// The place of the key a virtual-key code names on a US keyboard; 0 for none.
int UsPlaceOf(int virtualKey);
// The name a US keyboard gives the key at `place`, as SDL names it ("W", "Left", "F2"); empty
// for a place this table does not know.
std::string UsKeyName(int place);

}  // namespace tw::platform
