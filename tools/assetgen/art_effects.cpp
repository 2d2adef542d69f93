// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "draw.h"

namespace tw::assetgen {
namespace {

// Draws the explosion, the shots, the laser and the two bonuses onto the cairo context it is
// handed, each in its own picture's pixels. An explosion frame is built from fireball, sparks and
// bubble, placed round one shared centre and aimed by one fixed table, so the frames line up when
// played in turn. Later shapes cover earlier ones, so the order of calls is the layering.
constexpr Rgb kOutline{16, 14, 24};

constexpr double kBlastX = 24, kBlastY = 18;

// Fixed directions for sparks, fragments and bubbles: the same blast on every run.
constexpr std::array<std::array<double, 3>, 10> kScatter{{{-0.9, -0.4, 1.0},
                                                          {-0.5, -0.9, 0.8},
                                                          {0.1, -1.0, 1.1},
                                                          {0.6, -0.8, 0.9},
                                                          {1.0, -0.2, 0.7},
                                                          {0.8, 0.5, 1.0},
                                                          {0.2, 0.9, 0.6},
                                                          {-0.4, 0.8, 0.9},
                                                          {-1.0, 0.3, 0.7},
                                                          {0.0, -0.4, 0.5}}};

// A ring with a glint at its upper left. Below a radius of 2 the line gets thicker, and the glint
// never shrinks under 0.7, so the smallest bubbles still show.
void bubble(cairo_t* cr, double x, double y, double r) {
  ellipse(cr, x, y, r, r);
  setColour(cr, {176, 232, 250});
  cairo_set_line_width(cr, r < 2 ? 1.6 : 1.2);
  cairo_stroke(cr);
  ellipse(cr, x - r * 0.35, y - r * 0.35, std::max(0.7, r * 0.3), std::max(0.7, r * 0.3));
  setColour(cr, {250, 255, 255});
  cairo_fill(cr);
}

// A lumpy ball of fire: overlapping puffs, white at the heart when it is hottest.
void fireball(cairo_t* cr, double x, double y, double radius, double heat, double turn) {
  // Puff radii cycle through 0.5, 0.62 and 0.74 of the radius, which makes the edge uneven. A puff
  // reaches at most 1.24 radii sideways: 21 pixels for the radius of 17 in frame 2, inside the 24
  // on each side.
  for (int i = 0; i < 7; ++i) {
    const double a = i * 2 * M_PI / 7 + turn;
    const double r = radius * (0.5 + 0.12 * (i % 3));
    ellipse(cr, x + std::cos(a) * radius * 0.5, y + std::sin(a) * radius * 0.4, r, r * 0.9);
  }
  // The puffs and this middle form one path, filled once, so a single gradient runs across them
  // without seams.
  ellipse(cr, x, y, radius * 0.8, radius * 0.72);
  const Rgb core = heat > 0.8 ? Rgb{255, 255, 236} : Rgb{255, 226, 120};
  // Heat pushes the orange stop outwards, from 0.35 at heat 0.4 to 0.5 at heat 1, and so widens
  // the bright core. It has to stay below the red stop at 0.75.
  setRadial(
      cr, x, y, 0, radius * 1.15,
      {{0, core}, {0.25 + 0.25 * heat, {255, 176, 30}}, {0.75, {222, 60, 10}}, {1, {110, 24, 8}}});
  cairo_fill(cr);
}

// Each dash starts at reach times its table factor. With reach 12 and length 5 the first runs from
// (13.2, 14.2) to (8.7, 12.6); the 0.8 flattens the burst to suit the wide frame.
void sparks(cairo_t* cr, double reach, double length) {
  setColour(cr, {255, 240, 150});
  cairo_set_line_width(cr, 1.5);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (const auto& [dx, dy, k] : kScatter) {
    const double d = reach * k;
    cairo_move_to(cr, kBlastX + dx * d, kBlastY + dy * d * 0.8);
    cairo_line_to(cr, kBlastX + dx * (d + length), kBlastY + dy * (d + length) * 0.8);
  }
  cairo_stroke(cr);
}

}  // namespace

void drawExplosion(cairo_t* cr, int frame) {
  switch (frame) {
    case 0:  // the flash
      sparks(cr, 5, 4);
      fireball(cr, kBlastX, kBlastY, 7, 1.0, 0);
      break;
    case 1:  // the fireball swells
      sparks(cr, 12, 5);
      fireball(cr, kBlastX, kBlastY, 13, 1.0, 0.5);
      break;
    case 2:  // at its height, with the shock ring of the blast in the water
      // With half its line width the ring reaches 22.8 by 17.8 pixels from the centre, just inside
      // the frame.
      ellipse(cr, kBlastX, kBlastY, 22, 17);
      setColour(cr, {200, 245, 255});
      cairo_set_line_width(cr, 1.6);
      cairo_stroke(cr);
      fireball(cr, kBlastX, kBlastY, 17, 0.9, 1.0);
      break;
    case 3:  // breaking up into burning fragments and the first bubbles
      // Fragments take the even table entries and bubbles the odd ones, so they fly in different
      // directions.
      for (std::size_t i = 0; i < 5; ++i) {
        const auto& [dx, dy, k] = kScatter[i * 2];
        fireball(cr, kBlastX + dx * 11 * k, kBlastY + dy * 9 * k, 6.5, 0.4, i * 0.7);
      }
      for (std::size_t i = 1; i < kScatter.size(); i += 2) {
        const auto& [dx, dy, k] = kScatter[i];
        bubble(cr, kBlastX + dx * 17 * k, kBlastY + dy * 13 * k - 2, 2.2);
      }
      break;
    case 4:  // embers dying in a cloud of bubbles
      setColour(cr, {255, 120, 20});
      for (std::size_t i = 0; i < 4; ++i) {
        const auto& [dx, dy, k] = kScatter[i * 2 + 1];
        ellipse(cr, kBlastX + dx * 8 * k, kBlastY + dy * 6 * k + 3, 1.6, 1.6);
      }
      cairo_fill(cr);
      for (const auto& [dx, dy, k] : kScatter) {
        bubble(cr, kBlastX + dx * 16 * k, kBlastY + dy * 11 * k - 5, 1.5 + 1.5 * k);
      }
      break;
    default:  // the last few bubbles rising away
      // Entries 0, 3, 6 and 9 only. The lift of 11, after 2 and 5 in the two frames before, makes
      // the bubbles rise.
      for (std::size_t i = 0; i < kScatter.size(); i += 3) {
        const auto& [dx, dy, k] = kScatter[i];
        bubble(cr, kBlastX + dx * 14 * k, kBlastY + dy * 8 * k - 11, 1.4 + k);
      }
      break;
  }
}

void drawPlayerShot(cairo_t* cr) {
  // A short torpedo with a glowing warhead.
  roundedRect(cr, 3, 1.5, 14, 4, 2);
  setLinear(cr, 0, 1.5, 0, 5.5, {{0, {230, 236, 246}}, {1, {80, 90, 110}}});
  cairo_fill_preserve(cr);
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  ellipse(cr, 17, 3.5, 2.5, 2.5);
  setColour(cr, {255, 200, 40});
  cairo_fill(cr);
  cairo_move_to(cr, 0, 0.5);
  cairo_line_to(cr, 5, 3.5);
  cairo_line_to(cr, 0, 6.5);
  cairo_close_path(cr);
  setColour(cr, {200, 60, 50});
  cairo_fill(cr);
}

void drawEnemyShot(cairo_t* cr) {
  // The ball touches all four edges of its 6 x 6 picture, so an outline would be cut off.
  ellipse(cr, 3, 3, 3, 3);
  setRadial(cr, 2.5, 2.5, 0, 3.2,
            {{0, {255, 255, 200}}, {0.5, {255, 120, 20}}, {1, {200, 20, 20}}});
  cairo_fill(cr);
}

void drawLaserSegment(cairo_t* cr) {
  // The colour changes only from top to bottom, so the left and right ends match and segments join
  // without a seam.
  setLinear(cr, 0, 0, 0, 3, {{0, {0, 182, 232}}, {0.5, {235, 255, 255}}, {1, {0, 182, 232}}});
  cairo_paint(cr);
}

void drawAirBonus(cairo_t* cr) {
  // A big bubble of air with a few smaller ones: pop it to breathe.
  ellipse(cr, 22, 24, 18, 18);
  setRadial(cr, 16, 18, 2, 22, {{0, {240, 255, 255}}, {0.6, {80, 190, 240}}, {1, {20, 90, 170}}});
  cairo_fill_preserve(cr);
  setColour(cr, {230, 255, 255});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  centredText(cr, "O2", 22, 25, {kSansBold, 15, {255, 255, 255}, {10, 50, 110}, 1.2});
  bubble(cr, 42, 10, 4.5);
  bubble(cr, 44, 26, 3);
  bubble(cr, 36, 4, 2.5);
}

void drawCoin(cairo_t* cr, int frame) {
  // A gold doubloon turning about its vertical axis: face, edge-on, back.
  constexpr std::array<double, kCoinFrames> kWidths{1.0, 0.55, 0.14, 0.55};
  const double rx = 13 * kWidths[frame], ry = 13;
  ellipse(cr, 14.5, 14.5, std::max(rx, 1.5), ry);
  setLinear(
      cr, 14.5 - rx, 0, 14.5 + rx, 0,
      {{0, {140, 86, 12}}, {0.35, {255, 230, 100}}, {0.6, {240, 190, 50}}, {1, {130, 80, 10}}});
  cairo_fill_preserve(cr);
  setColour(cr, {90, 50, 6});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  if (frame == 0 || frame == 1) {
    cairo_save(cr);
    cairo_translate(cr, 14.5, 14.5);
    cairo_scale(cr, kWidths[frame], 1);
    centredText(cr, "$", 0, 0, {kSansBold, 16, {150, 90, 10}, {255, 240, 160}, 0.6});
    cairo_restore(cr);
  } else if (frame == 3) {
    ellipse(cr, 14.5, 14.5, rx * 0.5, ry * 0.5);
    setColour(cr, {170, 110, 20});
    cairo_fill(cr);
  }
}

}  // namespace tw::assetgen
