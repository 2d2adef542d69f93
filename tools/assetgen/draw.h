// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string_view>

#include "colour.h"
#include "font_file.h"

namespace tw::assetgen {

struct Stop {
  double offset;
  Rgb colour;
  double alpha = 1.0;
};

void setColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops);
void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<Stop> stops);

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);

struct TextStyle {
  FontFile font;
  double size;
  Rgb fill;
  Rgb outline;
  double outlineWidth;  // 0 for none
};

// Draws `text` with its ink box centred on (cx, cy).
void centredText(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style);

// Width of `text`'s ink box in `style`, to fit labels to their buttons.
double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style);

}  // namespace tw::assetgen
