// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_boss.h"

#include <array>
#include <cmath>

#include "draw.h"

namespace tw::assetgen {
namespace {

// Paints a boss, half fish and half warship, facing left, as layered cairo shapes at fixed
// coordinates. drawBoss calls the part painters from back to front, and what is painted later
// hides the roots of what came before. A part typically builds a path, sets a gradient, fills it
// with the path preserved and hands that path to outline. Stroking empties the path, so the next
// shape starts fresh. The painters share one context, so the colour, line width and join one of
// them sets stay in force for the next.
constexpr Rgb kOutline{12, 10, 24};
constexpr Rgb kSteelLight{150, 132, 226};
constexpr Rgb kSteel{66, 46, 126};
constexpr Rgb kSteelDark{18, 12, 44};

// Strokes the current path and empties it, so a fill of the same shape must come first and
// preserve the path. The source colour is left at kOutline, and whoever draws next has to set its
// own.
void outline(cairo_t* cr, double width) {
  setColour(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// Adds the closed body shape to the path without painting it, so that hull can use the same curve
// first to fill and then to clip.
void hullPath(cairo_t* cr) {
  cairo_move_to(cr, 40, 50);
  cairo_curve_to(cr, 80, 28, 180, 28, 232, 58);
  cairo_curve_to(cr, 244, 65, 244, 78, 232, 84);
  cairo_curve_to(cr, 180, 114, 90, 120, 44, 106);
  cairo_close_path(cr);
}

void spines(cairo_t* cr) {
  // Blades along the back, longest over the shoulders.
  for (int i = 0; i < 8; ++i) {
    const double x = 92 + i * 18;
    // The third blade is the longest: i = 2 gives 34 and a tip at y 6, i = 0 gives 26, and i = 7
    // gives 14 with its tip at y 26.
    const double h = 34 - std::abs(i - 2) * 4;
    cairo_move_to(cr, x, 42);
    cairo_curve_to(cr, x + 2, 38 - h * 0.5, x + 4, 40 - h * 0.8, x + 10, 40 - h);
    cairo_line_to(cr, x + 16, 44);
    cairo_close_path(cr);
  }
  setLinear(cr, 0, 2, 0, 44,
            {{0, {255, 122, 122}}, {0.25, {200, 40, 60}}, {0.6, {90, 40, 110}}, {1, kSteelDark}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
}

void tail(cairo_t* cr) {
  // A ribbed fin of plates, like a ship's rudder grown into a fish.
  cairo_move_to(cr, 226, 70);
  cairo_line_to(cr, 272, 16);
  cairo_curve_to(cr, 266, 40, 258, 56, 258, 70);
  cairo_curve_to(cr, 258, 86, 266, 104, 272, 128);
  cairo_close_path(cr);
  setLinear(cr, 0, 16, 0, 128, {{0, kSteelLight}, {0.5, kSteel}, {1, kSteelDark}});
  cairo_fill_preserve(cr);
  outline(cr, 1.8);
  setColour(cr, kOutline, 0.9);
  cairo_set_line_width(cr, 1.2);
  // The ribs fan out from (232, 70) to points on the straight lines from the notch (258, 70) to
  // the two fin tips. At t = 0.8 they end at (269.2, 26.8) and (269.2, 116.4); t = 1 would reach
  // the tips.
  for (double t : {0.3, 0.55, 0.8}) {
    cairo_move_to(cr, 232, 70);
    cairo_line_to(cr, 258 + 14 * t, 70 - 54 * t);
    cairo_move_to(cr, 232, 70);
    cairo_line_to(cr, 258 + 14 * t, 70 + 58 * t);
  }
  cairo_stroke(cr);
}

// The far fin takes darker colours because it is painted before the hull, which covers its root;
// the near one lies over the hull.
void fins(cairo_t* cr, bool far) {
  if (far) {
    cairo_move_to(cr, 150, 100);
    cairo_line_to(cr, 150, 134);
    cairo_line_to(cr, 182, 102);
  } else {
    cairo_move_to(cr, 110, 98);
    cairo_line_to(cr, 90, 138);
    cairo_line_to(cr, 120, 126);
    cairo_line_to(cr, 154, 104);
  }
  cairo_close_path(cr);
  setLinear(cr, 0, 96, 0, 138, {{0, far ? kSteel : kSteelLight}, {1, far ? kOutline : kSteelDark}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
}

void hull(cairo_t* cr) {
  hullPath(cr);
  setLinear(cr, 0, 30, 0, 118,
            {{0, kSteelLight}, {0.28, kSteel}, {0.7, {34, 24, 72}}, {1, kSteelDark}});
  cairo_fill_preserve(cr);
  outline(cr, 2);

  // The stroke has used up the body path, so it is built again as a clip. The seams run from y 28
  // to 122, past the hull, and are cut at its edge. Without the restore below, the clip would also
  // crop the parts painted later.
  cairo_save(cr);
  hullPath(cr);
  cairo_clip(cr);
  // Bevelled armour plates: each seam a dark groove with a lit edge behind it.
  for (int i = 0; i < 6; ++i) {
    const double x = 96 + i * 24;
    cairo_move_to(cr, x, 28);
    cairo_curve_to(cr, x + 7, 58, x + 7, 92, x, 122);
    setColour(cr, kOutline);
    cairo_set_line_width(cr, 1.6);
    cairo_stroke(cr);
    cairo_move_to(cr, x + 2, 28);
    cairo_curve_to(cr, x + 9, 58, x + 9, 92, x + 2, 122);
    setColour(cr, kSteelLight, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 60, 82);
  cairo_curve_to(cr, 120, 92, 190, 88, 244, 72);
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 1.6);
  cairo_stroke(cr);
  // Scratches from old battles.
  setColour(cr, {200, 190, 245}, 0.9);
  cairo_set_line_width(cr, 1);
  // The element type is deduced from the first entry, so the other two can be plain braces.
  for (const auto& [x0, y0, x1, y1] : {std::array{130.0, 48.0, 146.0, 60.0},
                                       {136.0, 46.0, 150.0, 55.0},
                                       {196.0, 62.0, 210.0, 58.0}}) {
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
  }
  cairo_stroke(cr);
  cairo_restore(cr);

  setColour(cr, {210, 200, 250});
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 4; ++j) {
      // The two middle rows of rivets move 4 to the right to follow the seams, which bow about 5
      // that way at half height.
      ellipse(cr, 101 + i * 24 + (j == 0 || j == 3 ? 0 : 4), 42 + j * 16, 1.2, 1.2);
    }
  }
  cairo_fill(cr);
  // Portholes lit red from within: something is alive in there.
  for (int i = 0; i < 5; ++i) {
    // The step of 24 matches the seams, which keeps each porthole between two of them. The last
    // one sits 3 higher, where the hull narrows towards the tail.
    const double x = 112 + i * 24, y = 96 - (i == 4 ? 3 : 0);
    ellipse(cr, x, y, 7, 7);
    // The glow fades out at radius 10 but its disc stops at 7, so a faint rim of about 0.27
    // opacity remains.
    setRadial(cr, x, y, 0, 10, {{0, {255, 150, 90}, 0.9}, {1, {255, 40, 20}, 0.0}});
    cairo_fill(cr);
    ellipse(cr, x, y, 3.5, 3.5);
    setRadial(cr, x - 1, y - 1, 0, 4,
              {{0, {255, 255, 200}}, {0.5, {255, 120, 40}}, {1, {160, 10, 20}}});
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
  }
}

void turret(cairo_t* cr, double x, double y) {
  setLinear(cr, 0, y - 8, 0, y, {{0, {150, 156, 180}}, {1, {40, 40, 60}}});
  // The two barrels point left and reach from x - 24 to x - 4. They are painted before the dome,
  // which hides their inner ends.
  for (double dy : {-6.0, -2.5}) cairo_rectangle(cr, x - 24, y + dy, 20, 2.5);
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  cairo_move_to(cr, x - 11, y + 4);
  cairo_curve_to(cr, x - 11, y - 11, x + 11, y - 11, x + 11, y + 4);
  cairo_close_path(cr);
  setLinear(cr, 0, y - 8, 0, y + 4, {{0, {200, 206, 230}}, {1, {56, 60, 90}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  ellipse(cr, x + 3, y - 3, 2, 2);
  setColour(cr, {255, 60, 40});
  cairo_fill(cr);
}

void jaws(cairo_t* cr) {
  // A gaping maw with a jutting lower jaw, a fiery throat and two ranks of fangs.
  cairo_move_to(cr, 6, 62);
  cairo_curve_to(cr, 22, 44, 50, 40, 74, 50);
  cairo_line_to(cr, 72, 80);
  cairo_curve_to(cr, 52, 104, 20, 116, 2, 104);
  cairo_close_path(cr);
  // The gradient is centred at the back of the mouth, so the fire is brightest in the throat and
  // dark at the lips.
  setRadial(cr, 64, 74, 4, 56,
            {{0, {255, 230, 120}}, {0.2, {255, 120, 20}}, {0.5, {160, 16, 24}}, {1, {40, 6, 18}}});
  cairo_fill_preserve(cr);
  outline(cr, 2);
  setColour(cr, {250, 246, 220});
  for (int i = 0; i < 8; ++i) {
    const double x = 8 + i * 7.5;
    // The sine arches the upper roots from y 58 to about 49 and back to 55, near the skull's
    // curved lower edge. Fangs shorten from 15 to 8.7 towards the throat, and the gap between
    // facing tips shrinks from 16 to about 10.6, so the ranks never meet.
    const double top = 58 - std::sin(i * 0.4) * 9;
    const double len = 15 - i * 0.9;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + 3, top + len);
    cairo_line_to(cr, x + 6.5, top + 1);
    cairo_close_path(cr);
    const double bottom = 104 - i * 3;
    cairo_move_to(cr, x + 1, bottom);
    cairo_line_to(cr, x + 4.5, bottom - len);
    cairo_line_to(cr, x + 8, bottom - 1);
    cairo_close_path(cr);
  }
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  // The jutting lower jaw plate.
  cairo_move_to(cr, 0, 104);
  cairo_curve_to(cr, 20, 118, 54, 110, 76, 86);
  cairo_line_to(cr, 84, 104);
  cairo_curve_to(cr, 60, 124, 20, 128, 0, 112);
  cairo_close_path(cr);
  setLinear(cr, 0, 86, 0, 128, {{0, kSteel}, {1, kSteelDark}});
  cairo_fill_preserve(cr);
  outline(cr, 1.8);
}

void skull(cairo_t* cr) {
  cairo_move_to(cr, 2, 60);
  cairo_curve_to(cr, 14, 32, 50, 20, 98, 34);
  cairo_line_to(cr, 92, 58);
  cairo_curve_to(cr, 62, 44, 30, 48, 2, 60);
  cairo_close_path(cr);
  setLinear(cr, 0, 22, 0, 60, {{0, {176, 160, 236}}, {0.5, kSteel}, {1, kSteelDark}});
  cairo_fill_preserve(cr);
  outline(cr, 2);
  // The eye: a slit of fire under a spiked brow.
  ellipse(cr, 58, 41, 11, 7.5);
  setRadial(cr, 56, 40, 0, 13, {{0, {255, 255, 210}}, {0.35, {255, 70, 30}}, {1, {110, 0, 24}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  // The pupil's half height of 6 stays within the eye's 7.5.
  ellipse(cr, 59, 41, 1.8, 6);
  setColour(cr, {30, 0, 10});
  cairo_fill(cr);
  // The brow comes after the eye because it covers the eye's upper rim.
  cairo_move_to(cr, 42, 34);
  cairo_line_to(cr, 76, 31);
  cairo_line_to(cr, 90, 18);
  cairo_line_to(cr, 78, 36);
  cairo_line_to(cr, 44, 38);
  cairo_close_path(cr);
  setColour(cr, kSteelDark);
  cairo_fill(cr);
}

void lure(cairo_t* cr) {
  // An angler's lamp hanging before the maw, the last light its prey sees.
  cairo_move_to(cr, 92, 32);
  // The control point at y -2 is above the picture, but the stalk itself rises no higher than
  // about y 6.
  cairo_curve_to(cr, 74, -2, 32, 2, 24, 20);
  setColour(cr, {60, 40, 110});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipse(cr, 24, 23, 13, 13);
  setRadial(cr, 24, 23, 5, 14, {{0, {150, 255, 230}, 0.6}, {1, {0, 180, 200}, 0.0}});
  cairo_fill(cr);
  // The solid bulb goes over both the glow and the end of the stalk.
  ellipse(cr, 24, 23, 8, 8);
  setRadial(cr, 22, 21, 0, 10, {{0, {255, 255, 235}}, {0.5, {140, 255, 220}}, {1, {0, 120, 160}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
}

}  // namespace

// The order is the depth. The hull must follow the far fin and tail to cover their roots, the
// turrets need the hull beneath them, and the lure comes last because its stalk crosses the skull.
void drawBoss(cairo_t* cr) {
  fins(cr, true);
  spines(cr);
  tail(cr);
  hull(cr);
  fins(cr, false);
  turret(cr, 150, 36);
  turret(cr, 200, 44);
  jaws(cr);
  skull(cr);
  lure(cr);
}

}  // namespace tw::assetgen
