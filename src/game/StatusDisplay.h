// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the play screen draws that is not a sprite: the scrolling background, the weapons
// panel with its stock counts, the bars and the status texts.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

// Draws the background at ScrollX over the whole frame, then scrolls it 3 pixels (2 on low
// fuel). False when the background could not be drawn.
bool ScrollBackground(World& g, shell::Context& cx);
// The panel, the small submarine of the model over it, then the stocks of special weapons.
void DrawWeaponsPanel(const World& g, shell::Context& cx);
void DrawStockCounts(const World& g, shell::Context& cx);
// Health, fuel, boss life, air and lives as rows of small pieces under the frame texts.
void DrawBars(const World& g, shell::Context& cx);
// The texts drawn paused or not; on level 42 with no ship left this is what declares the
// game won.
void DrawStatusTexts(World& g, shell::Context& cx);

}  // namespace tw::game
