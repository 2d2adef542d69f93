// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cmath>

#include "art_status.h"
#include "draw.h"
#include "rect.h"

namespace tw::assetgen {
namespace {

// The six live cells in panel pixels; the gaps between them are the dead lines where no click
// lands, so the dividers go there.
constexpr Rect kAirRaid{1, 0, 43, 29};
constexpr Rect kInvincible{47, 1, 89, 28};
constexpr Rect kSpecial{90, 1, 132, 28};
constexpr Rect kSuperFast{1, 31, 46, 55};
constexpr Rect kLaser{47, 31, 89, 55};
constexpr Rect kMissiles{90, 31, 132, 55};
// Where the play screen lays the small picture of the chosen submarine, black on black.
constexpr Rect kSubmarineWindow{95, 37, 126, 50};

constexpr Rgb kFrame{70, 86, 102};
constexpr Rgb kIcon{200, 214, 226};
constexpr Rgb kIconDark{60, 70, 84};

void cell(cairo_t* cr, const Rect& r) {
  roundedRect(cr, r.l + 0.5, r.t + 0.5, r.width() - 1, r.height() - 1, 3);
  // Flat, dark and free of red, so the red stock counts written over it stand out.
  setColour(cr, {8, 30, 70});
  cairo_fill_preserve(cr);
  setColour(cr, {110, 130, 150});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void airRaid(cairo_t* cr) {
  // A bomber seen from the side, dropping a stick of bombs.
  setColour(cr, kIcon);
  cairo_move_to(cr, 20, 7);
  cairo_line_to(cr, 40, 5);
  cairo_line_to(cr, 40, 8);
  cairo_line_to(cr, 20, 9);
  cairo_close_path(cr);
  cairo_move_to(cr, 28, 7);
  cairo_line_to(cr, 33, 2);
  cairo_line_to(cr, 35, 2);
  cairo_line_to(cr, 33, 8);
  cairo_close_path(cr);
  cairo_move_to(cr, 38, 6);
  cairo_line_to(cr, 41, 2);
  cairo_line_to(cr, 41, 6);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColour(cr, {255, 210, 60});
  for (int i = 0; i < 3; ++i) ellipse(cr, 24 + i * 6, 13 + i * 4.5, 1.6, 2.4);
  cairo_fill(cr);
}

void shieldIcon(cairo_t* cr) {
  cairo_move_to(cr, 77, 4);
  cairo_curve_to(cr, 81, 6, 84, 6, 86, 6);
  cairo_curve_to(cr, 86, 15, 84, 21, 77, 25);
  cairo_curve_to(cr, 70, 21, 68, 15, 68, 6);
  cairo_curve_to(cr, 70, 6, 73, 6, 77, 4);
  cairo_close_path(cr);
  setLinear(cr, 68, 4, 86, 25, {{0, {40, 130, 190}}, {1, {8, 50, 110}}});
  cairo_fill_preserve(cr);
  setColour(cr, {230, 255, 255});
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void burstIcon(cairo_t* cr) {
  // Eight arrows flying out of one point.
  const double cx = 120, cy = 15;
  setColour(cr, {255, 230, 100});
  cairo_set_line_width(cr, 1.4);
  for (int i = 0; i < 8; ++i) {
    const double a = i * M_PI / 4;
    const double c = std::cos(a), s = std::sin(a);
    cairo_move_to(cr, cx + c * 3, cy + s * 3);
    cairo_line_to(cr, cx + c * 10, cy + s * 10);
    cairo_stroke(cr);
    cairo_move_to(cr, cx + c * 12, cy + s * 12);
    cairo_line_to(cr, cx + c * 8 - s * 2.5, cy + s * 8 + c * 2.5);
    cairo_line_to(cr, cx + c * 8 + s * 2.5, cy + s * 8 - c * 2.5);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
}

void superFastIcon(cairo_t* cr) {
  setColour(cr, {255, 220, 60});
  for (double x : {4.0, 13.0}) {
    cairo_move_to(cr, x, 35);
    cairo_line_to(cr, x + 6, 35);
    cairo_line_to(cr, x + 12, 43);
    cairo_line_to(cr, x + 6, 51);
    cairo_line_to(cr, x, 51);
    cairo_line_to(cr, x + 6, 43);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void laserIcon(cairo_t* cr) {
  roundedRect(cr, 49, 38, 8, 9, 2);
  setColour(cr, kIcon);
  cairo_fill(cr);
  setLinear(cr, 0, 40.5, 0, 44.5, {{0, {0, 182, 232}}, {0.5, {240, 255, 255}}, {1, {0, 182, 232}}});
  cairo_rectangle(cr, 57, 40.5, 30, 4);
  cairo_fill(cr);
}

void missilesIcon(cairo_t* cr) {
  // Above the small submarine's window: a missile and its "+5".
  setColour(cr, kIcon);
  cairo_move_to(cr, 96, 32.5);
  cairo_line_to(cr, 110, 32.5);
  cairo_line_to(cr, 114, 34.5);
  cairo_line_to(cr, 110, 36.5);
  cairo_line_to(cr, 96, 36.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColour(cr, {255, 200, 40});
  cairo_rectangle(cr, 93, 33.5, 3, 2);
  cairo_fill(cr);
  centredText(cr, "+5", 123, 34.5, {kSansBold, 8, {255, 255, 255}, {0, 0, 0}, 0});
}

}  // namespace

void drawWeaponsPanel(cairo_t* cr) {
  setColour(cr, kIconDark);
  cairo_paint(cr);
  setColour(cr, kFrame);
  cairo_rectangle(cr, 0.5, 0.5, 132, 55);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  for (const Rect& r : {kAirRaid, kInvincible, kSpecial, kSuperFast, kLaser, kMissiles}) {
    cell(cr, r);
  }
  airRaid(cr);
  shieldIcon(cr);
  burstIcon(cr);
  superFastIcon(cr);
  laserIcon(cr);
  missilesIcon(cr);
  setColour(cr, {0, 0, 0});
  cairo_rectangle(cr, kSubmarineWindow.l, kSubmarineWindow.t, kSubmarineWindow.width(),
                  kSubmarineWindow.height());
  cairo_fill(cr);
}

}  // namespace tw::assetgen
