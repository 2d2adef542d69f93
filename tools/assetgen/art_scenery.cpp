// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_scenery.h"

#include <cmath>

#include "draw.h"

namespace tw::assetgen {

// Builds underwater scenery out of cairo paths, with shapes that stand on the ground given a base
// line and measured upwards from it. Shapes depend on their arguments alone, so the same call
// gives the same drawing. ridge, which sums sine waves over a base line and samples them every 2
// pixels, leaves its closed path for the caller to fill; the other functions paint their own. Only
// fish saves and restores the context, so colours, line widths and coralFan's round line cap stay
// set after the rest.
void ridge(cairo_t* cr, double width, double baseY, double bottom, std::span<const Wave> waves) {
  cairo_move_to(cr, 0, bottom);
  for (int x = 0; x <= static_cast<int>(width); x += 2) {
    double y = baseY;
    for (const Wave& w : waves) {
      y += w.amplitude * std::sin(2 * M_PI * w.cycles * x / width + w.phase);
    }
    cairo_line_to(cr, x, y);
  }
  cairo_line_to(cr, width, bottom);
  cairo_close_path(cr);
}

void seaweed(cairo_t* cr, double x, double baseY, double height, double lean, Rgb dark, Rgb light) {
  constexpr int kSteps = 12;
  // Half the width at the root: a blade 100 high gets 7 on each side, tapering to a point at the
  // tip.
  const double width = 2 + height * 0.05;
  cairo_move_to(cr, x - width, baseY);
  // Up the left side, then down the right. Both loops must use the same sway, or the blade would
  // pinch and swell. Sway is zero at the root, and x shifts the ripple so neighbours differ.
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double sway = lean * t * t + std::sin(t * 7 + x) * 3 * t;
    cairo_line_to(cr, x - width * (1 - t) + sway, baseY - height * t);
  }
  for (int i = kSteps; i >= 0; --i) {
    const double t = static_cast<double>(i) / kSteps;
    const double sway = lean * t * t + std::sin(t * 7 + x) * 3 * t;
    cairo_line_to(cr, x + width * (1 - t) + sway, baseY - height * t);
  }
  cairo_close_path(cr);
  setLinear(cr, 0, baseY, 0, baseY - height, {{0, dark}, {1, light}});
  cairo_fill(cr);
}

void rock(cairo_t* cr, double x, double baseY, double w, double h, Rgb light, Rgb dark) {
  // An irregular boulder: a half-ellipse whose outline wobbles by amounts drawn from its own
  // position, so each rock differs yet every run draws the same one.
  constexpr int kPoints = 16;
  cairo_move_to(cr, x, baseY);
  // The angle runs from pi to 0, left to right over the top. The wobble lies between 0.8 and 1, so
  // the outline stays within w and h, and both ends sit on the base line.
  for (int i = 0; i <= kPoints; ++i) {
    const double a = M_PI - M_PI * i / kPoints;
    const double wobble = 0.9 + 0.06 * std::sin(i * 2.7 + x * 0.13) + 0.04 * std::sin(i * 5.3);
    cairo_line_to(cr, x + w / 2 + std::cos(a) * w / 2 * wobble, baseY - std::sin(a) * h * wobble);
  }
  cairo_close_path(cr);
  setLinear(cr, x + w * 0.2, baseY - h, x + w * 0.7, baseY, {{0, light}, {1, dark}});
  cairo_fill_preserve(cr);
  setColour(cr, dark);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  // A crack and a cap of weed where the light falls.
  cairo_move_to(cr, x + w * 0.55, baseY - h * 0.8);
  cairo_line_to(cr, x + w * 0.5, baseY - h * 0.5);
  cairo_line_to(cr, x + w * 0.6, baseY - h * 0.25);
  setColour(cr, dark);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  ellipse(cr, x + w * 0.42, baseY - h * 0.9, w * 0.16, 2.5);
  setColour(cr, {50, 96, 44});
  cairo_fill(cr);
}

void spire(cairo_t* cr, double x, double baseY, double w, double h, Rgb colour) {
  // The left flank climbs to a peak at 45% of the width, then falls to a shoulder at 80% of the
  // width and 40% of the height before reaching the foot.
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x + w * 0.3, baseY - h * 0.3, x + w * 0.3, baseY - h * 0.8, x + w * 0.45,
                 baseY - h);
  cairo_curve_to(cr, x + w * 0.6, baseY - h * 0.95, x + w * 0.65, baseY - h * 0.5, x + w * 0.8,
                 baseY - h * 0.4);
  cairo_curve_to(cr, x + w * 0.9, baseY - h * 0.3, x + w, baseY - h * 0.1, x + w, baseY);
  cairo_close_path(cr);
  setColour(cr, colour);
  cairo_fill(cr);
}

void kelp(cairo_t* cr, double x, double baseY, double height, double lean, Rgb colour) {
  // A tall stem with alternating blades, for silhouettes in the distance.
  constexpr int kLeaves = 9;
  setColour(cr, colour);
  cairo_set_line_width(cr, 2.5);
  cairo_move_to(cr, x, baseY);
  cairo_curve_to(cr, x + lean * 0.2, baseY - height * 0.4, x + lean * 0.8, baseY - height * 0.7,
                 x + lean, baseY - height);
  cairo_stroke(cr);
  // Leaves 1 to 8 of 9 steps, so none sits at the root or the very tip; odd ones go right and even
  // ones left.
  for (int i = 1; i < kLeaves; ++i) {
    const double t = static_cast<double>(i) / kLeaves;
    const double px = x + lean * t * t, py = baseY - height * t;
    const double side = i % 2 ? 1.0 : -1.0;
    ellipse(cr, px + side * 7, py - 4, 8, 2.6);
  }
  cairo_fill(cr);
}

void starfish(cairo_t* cr, double x, double y, double r, Rgb colour) {
  cairo_move_to(cr, x + r * std::sin(0.0), y - r * std::cos(0.0));
  // Ten corners 36 degrees apart, starting straight up: even ones are tips at r, odd ones notches
  // at 0.42 r. Closing the path draws the last side.
  for (int i = 1; i < 10; ++i) {
    const double a = i * M_PI / 5;
    const double d = i % 2 ? r * 0.42 : r;
    cairo_line_to(cr, x + d * std::sin(a), y - d * std::cos(a));
  }
  cairo_close_path(cr);
  setColour(cr, colour);
  cairo_fill(cr);
}

void coralFan(cairo_t* cr, double x, double baseY, double size, Rgb colour) {
  setColour(cr, colour);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 7; ++i) {
    // Branch 3 points straight up, as y grows downwards, and the outer ones lean 0.84 radians,
    // about 48 degrees, to either side.
    const double a = -M_PI / 2 + (i - 3) * 0.28;
    cairo_set_line_width(cr, 2.5);
    cairo_move_to(cr, x, baseY);
    const double mx = x + std::cos(a) * size * 0.5, my = baseY + std::sin(a) * size * 0.5;
    cairo_line_to(cr, mx, my);
    // Stroked before the width changes, since cairo applies one width to a whole path; the two
    // twigs that fork from here are thinner.
    cairo_stroke(cr);
    cairo_set_line_width(cr, 1.6);
    for (double da : {-0.2, 0.2}) {
      cairo_move_to(cr, mx, my);
      cairo_line_to(cr, mx + std::cos(a + da) * size * 0.5, my + std::sin(a + da) * size * 0.5);
    }
    cairo_stroke(cr);
  }
}

void bubble(cairo_t* cr, double x, double y, double r, double alpha) {
  ellipse(cr, x, y, r, r);
  setColour(cr, {180, 230, 250}, alpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.3, r * 0.3);
  setColour(cr, {245, 255, 255}, alpha);
  cairo_fill(cr);
}

void fish(cairo_t* cr, double x, double y, double size, bool facingLeft, Rgb colour, double alpha) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The fish is drawn nose left about the origin. Mirroring after the translation flips it about
  // its own middle, so (x, y) stays put.
  if (!facingLeft) cairo_scale(cr, -1, 1);
  cairo_move_to(cr, -size, 0);
  cairo_curve_to(cr, -size * 0.5, -size * 0.45, size * 0.4, -size * 0.35, size * 0.6, 0);
  cairo_line_to(cr, size, -size * 0.35);
  cairo_line_to(cr, size, size * 0.35);
  cairo_line_to(cr, size * 0.6, 0);
  cairo_curve_to(cr, size * 0.4, size * 0.35, -size * 0.5, size * 0.45, -size, 0);
  setColour(cr, colour, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void lightRay(cairo_t* cr, double x, double topY, double width, double length, double slant,
              double alpha) {
  cairo_move_to(cr, x, topY);
  cairo_line_to(cr, x + width, topY);
  // The lower end is 2.2 times as wide as the top, and the gradient fades it to nothing, so no
  // edge shows there.
  cairo_line_to(cr, x + width * 1.8 + slant, topY + length);
  cairo_line_to(cr, x - width * 0.4 + slant, topY + length);
  cairo_close_path(cr);
  setLinear(cr, 0, topY, 0, topY + length,
            {{0, {200, 240, 255}, alpha}, {1, {200, 240, 255}, 0.0}});
  cairo_fill(cr);
}

}  // namespace tw::assetgen
