// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_status.h"

#include "draw.h"

namespace tw::assetgen {
namespace {

// Paints the small status blocks, each as one or two pixel-aligned rectangles filled with a
// vertical three-colour gradient. The helper fills whatever path is pending, so a caller lays its
// rectangles first and passes a top and bottom that span them.
void shadedBlock(cairo_t* cr, double top, double bottom, Rgb light, Rgb mid, Rgb dark) {
  setLinear(cr, 0, top, 0, bottom, {{0, light}, {0.4, mid}, {1, dark}});
  cairo_fill(cr);
}

}  // namespace

void drawHealthGauge(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 13, 8);
  cairo_rectangle(cr, 0, 8, 10, 1);
  shadedBlock(cr, 0, 9, {255, 130, 130}, {225, 25, 35}, {120, 6, 16});
  // A white cross on the icon's upper right, clear of the bar piece.
  setColour(cr, {255, 255, 255});
  // The two bars cross at pixel (10, 2) and end at row 3, just above the bar piece's first row.
  cairo_rectangle(cr, 10, 1, 1, 3);
  cairo_rectangle(cr, 9, 2, 3, 1);
  cairo_fill(cr);
}

void drawAirGauge(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 10, 5);
  cairo_rectangle(cr, 0, 5, 7, 2);
  shadedBlock(cr, 0, 7, {170, 245, 255}, {0, 182, 232}, {0, 70, 110});
}

void drawFuelGauge(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 13, 8);
  shadedBlock(cr, 0, 8, {255, 236, 130}, {255, 150, 10}, {150, 60, 4});
}

void drawBossLifePiece(cairo_t* cr) {
  cairo_rectangle(cr, 0, 0, 7, 5);
  shadedBlock(cr, 0, 5, {230, 150, 255}, {170, 40, 200}, {80, 10, 100});
}

}  // namespace tw::assetgen
