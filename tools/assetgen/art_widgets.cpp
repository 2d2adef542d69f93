// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_widgets.h"

#include <cmath>

#include "draw.h"
#include "platform/text/Translate.h"

namespace tw::assetgen {
namespace {

constexpr Rgb kRimLight{255, 236, 150};
constexpr Rgb kRimDark{110, 66, 10};
constexpr Rgb kLabel{255, 255, 255};
constexpr Rgb kLabelShadow{8, 20, 40};

void plaque(cairo_t* cr, const ButtonLook& b) {
  roundedRect(cr, b.x + 0.5, b.y + 0.5, b.w - 1, b.h - 1, b.radius);
  setLinear(cr, 0, b.y, 0, b.y + b.h, {{0, kRimLight}, {0.5, {200, 140, 30}}, {1, kRimDark}});
  cairo_fill(cr);
  roundedRect(cr, b.x + 3, b.y + 3, b.w - 6, b.h - 6, std::max(1.0, b.radius - 2));
  if (b.hover) {
    setLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, {160, 250, 255}}, {0.5, {30, 170, 210}}, {1, {10, 90, 140}}});
  } else {
    setLinear(cr, 0, b.y, 0, b.y + b.h,
              {{0, {50, 120, 160}}, {0.5, {16, 64, 110}}, {1, {6, 28, 60}}});
  }
  cairo_fill(cr);
  // A glassy sheen on the upper half.
  roundedRect(cr, b.x + 5, b.y + 4, b.w - 10, (b.h - 8) * 0.42, std::max(1.0, b.radius - 3));
  setColour(cr, {255, 255, 255}, b.hover ? 0.3 : 0.12);
  cairo_fill(cr);
}

TextStyle labelStyle(const ButtonLook& b) {
  return {kSansBold, b.fontSize, b.hover ? Rgb{255, 255, 200} : kLabel, kLabelShadow, 1.2};
}

}  // namespace

void drawButton(cairo_t* cr, const ButtonLook& look, std::string_view label) {
  plaque(cr, look);
  // A long label is set smaller rather than spilling over the rim.
  TextStyle style = labelStyle(look);
  const double room = look.w - 12;
  const double width = textWidth(cr, label, style);
  if (width > room) style.size *= room / width;
  centredText(cr, label, look.x + look.w / 2, look.y + look.h / 2, style);
}

void drawButtonTwoLines(cairo_t* cr, const ButtonLook& look, std::string_view first,
                        std::string_view second) {
  plaque(cr, look);
  const double gap = look.fontSize * 0.7;
  centredText(cr, first, look.x + look.w / 2, look.y + look.h / 2 - gap, labelStyle(look));
  centredText(cr, second, look.x + look.w / 2, look.y + look.h / 2 + gap, labelStyle(look));
}

void drawCheckBox(cairo_t* cr, bool ticked) {
  // Round so that the radio-button crop (the same 13 x 13) looks right too.
  ellipse(cr, 6.5, 6.5, 6.2, 6.2);
  setLinear(cr, 0, 0, 0, 13, {{0, kRimLight}, {1, kRimDark}});
  cairo_fill(cr);
  ellipse(cr, 6.5, 6.5, 4.6, 4.6);
  setLinear(cr, 0, 2, 0, 11, {{0, {10, 30, 60}}, {1, {40, 90, 130}}});
  cairo_fill(cr);
  if (ticked) {
    // A lit green lamp with a tick across it: a chosen radio button and a ticked box alike.
    ellipse(cr, 6.5, 6.5, 3.6, 3.6);
    setRadial(cr, 5.5, 5.5, 0, 4.5, {{0, {220, 255, 220}}, {1, {30, 200, 40}}});
    cairo_fill(cr);
    cairo_move_to(cr, 3.5, 6.5);
    cairo_line_to(cr, 5.8, 9.2);
    cairo_line_to(cr, 10.5, 3);
    setColour(cr, {255, 255, 255});
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
}

void drawShopExitButton(cairo_t* cr) {
  drawButton(cr, {2, 2, 124, 41, 9, 17, false}, _("Plonger !"));
}

// The save screen's title runs on into the top left of this picture at (632, 15): the plaque
// keeps to the lower half, so the title's end is drawn over bare background.
void drawResetButton(cairo_t* cr) {
  drawButton(cr, {2, 18, 122, 23, 8, 13, false}, _("Réinitialiser"));
}

void drawPreviousPageButton(cairo_t* cr) {
  drawButton(cr, {4, 2, 77, 43, 9, 13, false}, _("< Précédent"));
}

void drawNextPageButton(cairo_t* cr) {
  drawButton(cr, {11, 2, 77, 43, 9, 13, false}, _("Suivant >"));
}

}  // namespace tw::assetgen
