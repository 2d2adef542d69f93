// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

namespace tw::assetgen {

// Each gauge draws one solid block that serves twice: the whole as the briefing and shop icon,
// its corner as the bar piece the play screen repeats (they share sheet pixels).
// Health: 13 x 9, the icon in rows 0..7 and the bar piece in x 0..9, rows 4..8.
void drawHealthGauge(cairo_t* cr);
// Air: 10 x 7, the icon in x 0..6 and the bar piece in rows 0..4.
void drawAirGauge(cairo_t* cr);
// Fuel: 13 x 8, the bar piece is its top-left 10 x 5.
void drawFuelGauge(cairo_t* cr);
// Boss life piece, 7 x 5.
void drawBossLifePiece(cairo_t* cr);

// The 133 x 56 weapons panel, copied whole (black included) over the play screen.
void drawWeaponsPanel(cairo_t* cr);

}  // namespace tw::assetgen
