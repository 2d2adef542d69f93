// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_submarines.h"

#include <array>
#include <cmath>

#include "draw.h"

namespace tw::assetgen {
namespace {

// Draws the player submarines from a table of colours and hull bounds, one row per model. A
// model's painter works from back to front: propeller and upper works go down first, the hull
// covers their lower edges, and the markings come last. The frame function clips, picks the
// painter and, for an invincible boat, whitens the result and rings it with light. The life icon
// shares only the table's colours and builds simpler shapes scaled to its box.
constexpr Rgb kOutline{14, 16, 26};
constexpr Rgb kShield{120, 230, 255};

// Per model: hull colours and proportions, so the three read apart at a glance: the basic boat
// is a stubby yellow tub, the fast one a long red dart, the armed one a bulky steel warship.
struct Look {
  Rgb light, mid, dark, trim;
  double tail, nose, top, bottom;  // hull extent in frame pixels
  double noseLength;
};

constexpr std::array<Look, kSubmarineModels> kLooks{{
    {{255, 236, 130}, {236, 186, 40}, {130, 82, 10}, {200, 60, 50}, 9, 80, 13, 32, 18},
    {{255, 180, 160}, {214, 40, 40}, {96, 10, 20}, {245, 245, 250}, 6, 84, 15, 29, 30},
    {{176, 192, 204}, {90, 108, 124}, {30, 38, 50}, {60, 200, 90}, 8, 82, 11, 33, 12},
}};

// Only builds the closed outline; the caller must paint it. The straight top runs from tail + 14
// to nose - noseLength, 23 to 62 for the first model, so a longer noseLength gives a sharper bow
// but must leave those two points in order.
void hullPath(cairo_t* cr, const Look& k) {
  const double cy = (k.top + k.bottom) / 2;
  const double tailLength = 14;
  cairo_move_to(cr, k.tail, cy);
  cairo_curve_to(cr, k.tail, k.top + 2, k.tail + 4, k.top, k.tail + tailLength, k.top);
  cairo_line_to(cr, k.nose - k.noseLength, k.top);
  // The last control point sits straight above the tip, so the bow ends in a small round and not a
  // hard point; the next curve mirrors it below.
  cairo_curve_to(cr, k.nose - k.noseLength * 0.35, k.top, k.nose, cy - 2, k.nose, cy);
  cairo_curve_to(cr, k.nose, cy + 2, k.nose - k.noseLength * 0.35, k.bottom, k.nose - k.noseLength,
                 k.bottom);
  cairo_line_to(cr, k.tail + tailLength, k.bottom);
  cairo_curve_to(cr, k.tail + 4, k.bottom, k.tail, k.bottom - 2, k.tail, cy);
  cairo_close_path(cr);
}

// Uses up the current path: the fill preserves it for the outline, and the stroke then clears it.
// top and bottom set only the span of the gradient, not the shape.
void shadeAndOutline(cairo_t* cr, const Look& k, double top, double bottom) {
  setLinear(cr, 0, top, 0, bottom, {{0, k.light}, {0.35, k.mid}, {1, k.dark}});
  cairo_fill_preserve(cr);
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

// Must come before the hull, which hides the inner end of the shaft at tail + 1.
void propeller(cairo_t* cr, const Look& k, double cy) {
  setColour(cr, k.dark);
  cairo_rectangle(cr, k.tail - 4, cy - 1.5, 5, 3);
  cairo_fill(cr);
  setLinear(cr, 0, cy - 7, 0, cy + 7, {{0, {220, 220, 200}}, {1, {110, 100, 70}}});
  ellipse(cr, k.tail - 4, cy - 4, 1.6, 4);
  ellipse(cr, k.tail - 4, cy + 4, 1.6, 4);
  cairo_fill_preserve(cr);
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

// The glass is laid over a disc one pixel larger, which leaves a dark rim. The bright centre is
// shifted up and left by 0.3 r.
void porthole(cairo_t* cr, double x, double y, double r) {
  ellipse(cr, x, y, r + 1, r + 1);
  setColour(cr, {40, 44, 56});
  cairo_fill(cr);
  ellipse(cr, x, y, r, r);
  setRadial(cr, x - r * 0.3, y - r * 0.3, 0, r * 1.2, {{0, {245, 255, 255}}, {1, {40, 150, 200}}});
  cairo_fill(cr);
}

// x0 is the rear foot and x1 the front top corner; the front foot lies 3 further on. The feet
// reach one pixel into the hull, so the hull has to be painted afterwards to hide the joint.
void sail(cairo_t* cr, const Look& k, double x0, double x1, double top, double lean) {
  cairo_move_to(cr, x0, k.top + 1);
  cairo_line_to(cr, x0 + lean, top);
  cairo_line_to(cr, x1, top);
  cairo_line_to(cr, x1 + 3, k.top + 1);
  cairo_close_path(cr);
  shadeAndOutline(cr, k, top, k.top + 2);
}

// Call it before the sail, which covers the foot of the tube: in the first model the tube ends at
// row 8 and the sail starts at row 5.
void periscope(cairo_t* cr, double x, double top, double bottom) {
  setColour(cr, {60, 66, 80});
  cairo_rectangle(cr, x, top, 2, bottom - top);
  cairo_rectangle(cr, x, top, 5, 2);
  cairo_fill(cr);
}

void drawBasic(cairo_t* cr, const Look& k) {
  const double cy = (k.top + k.bottom) / 2;
  propeller(cr, k, cy);
  periscope(cr, 46, 2, 8);
  sail(cr, k, 34, 50, 5, 3);
  hullPath(cr, k);
  shadeAndOutline(cr, k, k.top, k.bottom);
  // A painted band and three big portholes: the friendly tourist boat look.
  setColour(cr, k.trim);
  cairo_rectangle(cr, k.tail + 6, cy + 4, k.nose - k.tail - 20, 2.5);
  cairo_fill(cr);
  for (double x : {34.0, 48.0, 62.0}) porthole(cr, x, cy - 1, 2.6);
  // Rear fins.
  cairo_move_to(cr, 12, k.top + 2);
  cairo_line_to(cr, 8, k.top - 3);
  cairo_line_to(cr, 19, k.top + 2);
  cairo_close_path(cr);
  shadeAndOutline(cr, k, k.top - 3, k.top + 2);
}

void drawFast(cairo_t* cr, const Look& k) {
  const double cy = (k.top + k.bottom) / 2;
  propeller(cr, k, cy);
  // A low swept canopy instead of a tall sail.
  cairo_move_to(cr, 30, k.top + 1);
  // The control points only pull the curve: the canopy peaks about 5.4 above k.top, near row 9.6,
  // not at k.top - 8.
  cairo_curve_to(cr, 36, k.top - 7, 52, k.top - 8, 60, k.top + 1);
  cairo_close_path(cr);
  setLinear(cr, 0, k.top - 8, 0, k.top + 1, {{0, {230, 250, 255}}, {1, {30, 110, 170}}});
  cairo_fill_preserve(cr);
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  // Swept tail fins above and below.
  for (double dir : {-1.0, 1.0}) {
    // One pass draws the upper fin from row 15 to 10, the other the lower fin from row 29 to 34.
    // Shading across edge - 5 to edge + 5 gives the upper fin the light half of the gradient and
    // the lower one the dark half.
    const double edge = dir < 0 ? k.top : k.bottom;
    cairo_move_to(cr, 10, edge);
    cairo_line_to(cr, 4, edge + dir * 5);
    cairo_line_to(cr, 9, edge + dir * 5);
    cairo_line_to(cr, 24, edge);
    cairo_close_path(cr);
    shadeAndOutline(cr, k, edge - 5, edge + 5);
  }
  hullPath(cr, k);
  shadeAndOutline(cr, k, k.top, k.bottom);
  // Racing stripes that run into the needle nose.
  setColour(cr, k.trim);
  cairo_move_to(cr, k.tail + 8, cy - 1);
  cairo_line_to(cr, k.nose - 6, cy);
  cairo_line_to(cr, k.tail + 8, cy + 1.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  setColour(cr, {255, 230, 90});
  // Each bar is 4 wide and slants back towards the tail; the pitch of 5 leaves a one-pixel gap
  // between them.
  for (double x : {20.0, 25.0}) {
    cairo_move_to(cr, x, k.top + 2);
    cairo_line_to(cr, x + 4, k.top + 2);
    cairo_line_to(cr, x + 1, k.bottom - 2);
    cairo_line_to(cr, x - 3, k.bottom - 2);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
}

void drawArmed(cairo_t* cr, const Look& k) {
  const double cy = (k.top + k.bottom) / 2;
  propeller(cr, k, cy);
  periscope(cr, 40, 1, 6);
  sail(cr, k, 28, 44, 3, 2);
  // Deck gun turret ahead of the sail.
  setColour(cr, {60, 70, 84});
  // The barrel goes down before the turret, which covers its rear part from x 56 to about 62.
  cairo_rectangle(cr, 56, k.top - 4, 18, 2.5);
  cairo_fill(cr);
  cairo_move_to(cr, 50, k.top + 1);
  cairo_curve_to(cr, 50, k.top - 6, 62, k.top - 6, 62, k.top + 1);
  cairo_close_path(cr);
  shadeAndOutline(cr, k, k.top - 6, k.top + 1);
  hullPath(cr, k);
  shadeAndOutline(cr, k, k.top, k.bottom);
  // Armour plates, a row of rivets, torpedo tubes and the laser lens at the bow.
  setColour(cr, k.dark, 0.8);
  cairo_set_line_width(cr, 1);
  // The half-pixel positions make a line of width 1 fill exactly one column: 24.5 covers column
  // 24.
  for (double x : {24.5, 40.5, 56.5}) {
    cairo_move_to(cr, x, k.top + 2);
    cairo_line_to(cr, x, k.bottom - 2);
  }
  cairo_stroke(cr);
  setColour(cr, {210, 220, 230});
  // Twelve rivets, at x 16, 21 and so on up to 71.
  for (double x = 16; x < 72; x += 5) cairo_rectangle(cr, x, k.top + 3, 1, 1);
  cairo_fill(cr);
  setColour(cr, {20, 24, 30});
  for (double y : {cy + 2, cy + 6}) roundedRect(cr, 62, y, 12, 2.6, 1.2);
  cairo_fill(cr);
  setColour(cr, k.trim);
  cairo_rectangle(cr, 14, cy - 3, 40, 2);
  cairo_fill(cr);
  ellipse(cr, k.nose - 2, cy - 2, 2.5, 2.5);
  setRadial(cr, k.nose - 2, cy - 2, 0, 3, {{0, {240, 255, 255}}, {1, {0, 170, 230}}});
  cairo_fill(cr);
}

void sparkle(cairo_t* cr, double x, double y, double r) {
  cairo_move_to(cr, x - r, y);
  cairo_line_to(cr, x - r * 0.2, y - r * 0.2);
  cairo_line_to(cr, x, y - r);
  cairo_line_to(cr, x + r * 0.2, y - r * 0.2);
  cairo_line_to(cr, x + r, y);
  cairo_line_to(cr, x + r * 0.2, y + r * 0.2);
  cairo_line_to(cr, x, y + r);
  cairo_line_to(cr, x - r * 0.2, y + r * 0.2);
  cairo_close_path(cr);
  setColour(cr, {255, 255, 255});
  cairo_fill(cr);
}

void shield(cairo_t* cr) {
  // A ring of light around the boat, bright against any water so the flicker shows; it leaves
  // the hull itself unclouded.
  ellipse(cr, 44, 17, 41, 15.5);
  setColour(cr, kShield, 0.7);
  cairo_set_line_width(cr, 3.5);
  cairo_stroke(cr);
  // The first stroke consumed the ellipse, so it is built again for the thin bright core over the
  // wide translucent band.
  ellipse(cr, 44, 17, 41, 15.5);
  setColour(cr, {240, 255, 255});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  sparkle(cr, 16, 5, 4);
  sparkle(cr, 76, 29, 4);
  sparkle(cr, 83, 10, 3);
  sparkle(cr, 8, 24, 3);
}

}  // namespace

void drawSubmarine(cairo_t* cr, int model, bool invincible) {
  // model indexes the table before the switch, so the default case is no fallback for bad values:
  // it must lie in 0..kSubmarineModels - 1.
  const Look& look = kLooks[model];
  cairo_save(cr);
  // Columns 0..1 of the invincible frame and rows 34.. belong to game-over crops.
  cairo_rectangle(cr, 2, 0, 87, 34);
  // The clip also trims the shield, whose wide band would otherwise reach x 1.25. The save and
  // restore around it keep the clip from outliving this call.
  cairo_clip(cr);
  switch (model) {
    case 0:
      drawBasic(cr, look);
      break;
    case 1:
      drawFast(cr, look);
      break;
    default:
      drawArmed(cr, look);
      break;
  }
  if (invincible) {
    // ATOP leaves the alpha already in the frame alone, so the white tints the boat's pixels and
    // not the empty space around it. This relies on the frame being transparent beforehand.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    setColour(cr, {255, 255, 255}, 0.3);
    cairo_paint(cr);
    // Back to OVER before the shield: most of the ring lies on empty pixels, where ATOP would show
    // nothing.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    shield(cr);
  }
  cairo_restore(cr);
}

void drawLifeIcon(cairo_t* cr, int model, double w, double h) {
  const Look& k = kLooks[model];
  // The body sits low to leave room for the sail. With ry at 0.36 h it ends at 0.98 h, just inside
  // the box; the second model gets a slimmer body.
  const double cy = h * 0.62;
  const double ry = model == 1 ? h * 0.28 : h * 0.36;
  setColour(cr, k.mid);
  cairo_move_to(cr, w * 0.35, cy - ry + 0.5);
  cairo_line_to(cr, w * 0.42, 0.5);
  cairo_line_to(cr, w * 0.62, 0.5);
  cairo_line_to(cr, w * 0.66, cy - ry + 0.5);
  cairo_close_path(cr);
  cairo_fill(cr);
  // Spans x 2.5 to w - 0.5, which keeps the left edge free for the propeller.
  ellipse(cr, w / 2 + 1, cy, w / 2 - 1.5, ry);
  setLinear(cr, 0, cy - ry, 0, cy + ry, {{0, k.light}, {0.5, k.mid}, {1, k.dark}});
  cairo_fill(cr);
  setColour(cr, k.trim);
  cairo_rectangle(cr, 3, cy, w - 8, 1.5);
  cairo_fill(cr);
  // A lit porthole near the bow and the propeller at the stern.
  setColour(cr, {220, 250, 255});
  cairo_rectangle(cr, w * 0.68, cy - 2, 2, 1.5);
  cairo_fill(cr);
  setColour(cr, {200, 200, 190});
  cairo_rectangle(cr, 0, cy - 2.5, 1, 5);
  cairo_rectangle(cr, 1, cy - 0.5, 2, 1);
  cairo_fill(cr);
}

}  // namespace tw::assetgen
