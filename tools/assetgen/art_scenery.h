// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <span>

#include "colour.h"

namespace tw::assetgen {

// Pieces of undersea scenery shared by the menu picture and the scrolling background.

// One sine term of a ridge line; `cycles` whole periods across the ridge's width keep a ridge
// drawn over the background's full loop seamless.
struct Wave {
  double cycles;
  double amplitude;
  double phase;
};

// Fills from the ridge line y(x) = baseY + sum of waves down to `bottom`, over 0..width.
void ridge(cairo_t* cr, double width, double baseY, double bottom, std::span<const Wave> waves);

void seaweed(cairo_t* cr, double x, double baseY, double height, double lean, Rgb dark, Rgb light);
void rock(cairo_t* cr, double x, double baseY, double w, double h, Rgb light, Rgb dark);
// A far-off pinnacle of rock in one flat colour.
void spire(cairo_t* cr, double x, double baseY, double w, double h, Rgb colour);
void kelp(cairo_t* cr, double x, double baseY, double height, double lean, Rgb colour);
void starfish(cairo_t* cr, double x, double y, double r, Rgb colour);
void coralFan(cairo_t* cr, double x, double baseY, double size, Rgb colour);
void bubble(cairo_t* cr, double x, double y, double r, double alpha);
void fish(cairo_t* cr, double x, double y, double size, bool facingLeft, Rgb colour, double alpha);

// Soft slanted shafts of sunlight from the surface at `topY`, fading with depth.
void lightRay(cairo_t* cr, double x, double topY, double width, double length, double slant,
              double alpha);

}  // namespace tw::assetgen
