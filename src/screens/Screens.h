// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the screens share beyond their rows of the screen table (screens/ScreenTable.h): the
// menu screens' backdrop, the key the keys screen binds, and whether the game-over screen asks
// for a name.

namespace tw::screens {

struct Form;

// The highlights of Play, Help and Back under the mouse; `oneLower` draws the Play and Help
// highlights one pixel lower (the options screen).
void DrawMenuHighlights(Form& f, bool oneLower = false);
// The backdrop of the menu screens: the menu picture, then the highlights.
void DrawMenuBackdrop(Form& f, bool oneLower = false);

// A key pressed on the keys screen: it is bound to the action that awaits one. False when it
// binds nothing (no action waits, or the key cannot be bound).
bool KeysScreenKey(Form& f, int place);

// The game-over screen asks for the player's name: the score enters the best scores.
bool GameOverTakesName(const Form& f);

}  // namespace tw::screens
