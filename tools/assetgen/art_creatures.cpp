// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_creatures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "draw.h"

namespace tw::assetgen {
namespace {

constexpr Rgb kOutline{16, 12, 24};

void outline(cairo_t* cr, double width = 1.2) {
  setColour(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void eye(cairo_t* cr, double x, double y, double r, Rgb iris) {
  ellipse(cr, x, y, r, r);
  setColour(cr, {250, 250, 230});
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  ellipse(cr, x - r * 0.3, y, r * 0.55, r * 0.65);
  setColour(cr, iris);
  cairo_fill(cr);
}

// One tentacle trailing to the right from (x, y), drawn by walking along a heading that fans
// out by `spread`, waves with `phase` and curls at the tip towards `curl` (+1 down, -1 up).
void tentacle(cairo_t* cr, double x, double y, double length, double spread, double phase,
              double curl, double width) {
  constexpr int kSteps = 22;
  std::array<double, kSteps + 1> px{}, py{};
  px[0] = x;
  py[0] = y;
  const double step = length / kSteps;
  for (int i = 1; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    const double tip = std::max(0.0, (t - 0.6) / 0.4);
    const double heading =
        std::atan2(spread, length) + 0.35 * std::sin(phase + t * 6.0) + curl * 2.4 * tip * tip;
    px[i] = px[i - 1] + step * std::cos(heading);
    py[i] = py[i - 1] + step * std::sin(heading);
  }
  auto halfWidth = [width](int i) { return width * (1 - 0.65 * i / kSteps); };
  cairo_move_to(cr, px[0], py[0] - halfWidth(0));
  for (int i = 1; i <= kSteps; ++i) cairo_line_to(cr, px[i], py[i] - halfWidth(i));
  for (int i = kSteps; i >= 0; --i) cairo_line_to(cr, px[i], py[i] + halfWidth(i));
  cairo_close_path(cr);
}

}  // namespace

void drawOctopus(cairo_t* cr, int frame) {
  // It swims by pulses: arms flung wide, then swept together as the mantle squeezes.
  constexpr std::array<double, kOctopusFrames> kFan{1.0, 0.45, -0.1};
  const double fan = kFan[frame];
  const double phase = frame * 2 * M_PI / kOctopusFrames;
  struct Arm {
    double rootY, spread, length, shade;
  };
  constexpr std::array<Arm, 6> kArms{{{12, -6, 42, 0.55},
                                      {22, 6, 42, 0.55},
                                      {14, -4, 50, 0.8},
                                      {20, 4, 50, 0.8},
                                      {16, -1, 54, 1.0},
                                      {18, 1.5, 52, 1.0}}};
  for (std::size_t i = 0; i < kArms.size(); ++i) {
    const Arm& a = kArms[i];
    tentacle(cr, 30, a.rootY, a.length - 6 * (1 - fan), a.spread * fan,
             phase + static_cast<double>(i) * 1.1, a.spread < 0 ? -1.0 : 1.0, 3.4);
    const Rgb light = mix({120, 40, 130}, {214, 120, 214}, a.shade);
    const Rgb dark = mix({50, 16, 60}, {130, 50, 140}, a.shade);
    setLinear(cr, 30, 0, 86, 0, {{0, light}, {1, dark}});
    cairo_fill_preserve(cr);
    outline(cr, 0.7);
  }
  // The mantle, pointing the way it swims, squeezed thin as the arms close.
  const double squeeze = (1 - fan) * 2.5;
  cairo_move_to(cr, 36, 7 + squeeze * 0.5);
  cairo_curve_to(cr, 26, 0 + squeeze, 2, 1 + squeeze, 1, 16);
  cairo_curve_to(cr, 1, 31 - squeeze, 24, 33 - squeeze, 36, 27 - squeeze * 0.5);
  cairo_curve_to(cr, 41, 22, 41, 12, 36, 7 + squeeze * 0.5);
  cairo_close_path(cr);
  setRadial(cr, 13, 9, 1, 28, {{0, {250, 190, 244}}, {0.45, {202, 100, 202}}, {1, {80, 26, 92}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  setColour(cr, {128, 44, 138});
  for (const auto& [x, y, r] :
       {std::array{10.0, 10.0, 2.2}, {19.0, 6.5, 1.6}, {7.0, 19.0, 1.6}, {15.0, 24.0, 1.3}}) {
    ellipse(cr, x, y, r, r);
  }
  cairo_fill(cr);
  eye(cr, 29, 16, 4.2, {20, 10, 20});
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 1.8);
  cairo_move_to(cr, 23, 9.5);
  cairo_line_to(cr, 34, 12);
  cairo_stroke(cr);
}

void drawTurtle(cairo_t* cr, int frame) {
  // Seen from the side, facing left: the great front flippers beat like wings, up then down.
  const bool up = frame == 0;
  // A flipper is a long paddle from its root to its tip, broadest a third of the way out.
  auto flipper = [cr](double x, double y, double tipX, double tipY, double width, Rgb light,
                      Rgb dark) {
    const double len = std::hypot(tipX - x, tipY - y);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, std::atan2(tipY - y, tipX - x));
    cairo_move_to(cr, 0, -width * 0.6);
    cairo_curve_to(cr, len * 0.3, -width * 1.3, len * 0.8, -width * 0.6, len, 0);
    cairo_curve_to(cr, len * 0.7, width * 0.9, len * 0.3, width * 0.9, 0, width * 0.6);
    cairo_close_path(cr);
    cairo_restore(cr);
    setLinear(cr, x, y, tipX, tipY, {{0, light}, {1, dark}});
    cairo_fill_preserve(cr);
    outline(cr, 1);
  };
  constexpr Rgb kSkinLight{170, 176, 92}, kSkinDark{70, 84, 34};
  // The far flippers, darker, beating against the near ones.
  flipper(24, 20, up ? 30 : 14, up ? 36 : 2, 4, {110, 120, 60}, {50, 60, 26});
  flipper(50, 23, 61, up ? 31 : 22, 3, {110, 120, 60}, {50, 60, 26});
  // Head on a short neck, with a hooked beak.
  cairo_move_to(cr, 17, 18);
  cairo_curve_to(cr, 10, 13, 2, 14, 1.5, 20);
  cairo_curve_to(cr, 1.5, 23, 4, 26, 9, 26);
  cairo_curve_to(cr, 12, 26, 15, 25, 18, 26);
  cairo_close_path(cr);
  setLinear(cr, 0, 13, 0, 26, {{0, kSkinLight}, {1, kSkinDark}});
  cairo_fill_preserve(cr);
  outline(cr, 1);
  setColour(cr, {90, 100, 44});
  for (const auto& [x, y] : {std::array{8.0, 16.5}, {12.0, 18.0}, {11.0, 22.0}}) {
    ellipse(cr, x, y, 1.1, 0.9);
  }
  cairo_fill(cr);
  eye(cr, 6, 18.5, 1.7, {10, 10, 6});
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 0.8);
  cairo_move_to(cr, 2, 22);
  cairo_line_to(cr, 7, 22.5);
  cairo_stroke(cr);
  // The domed shell with its plates, and the pale rim of the belly below.
  cairo_move_to(cr, 14, 25);
  cairo_curve_to(cr, 15, 14, 24, 7, 36, 7);
  cairo_curve_to(cr, 48, 7, 57, 15, 59, 24);
  cairo_curve_to(cr, 44, 28, 26, 28, 14, 25);
  cairo_close_path(cr);
  setRadial(cr, 32, 9, 2, 26, {{0, {214, 170, 96}}, {0.55, {150, 98, 40}}, {1, {72, 44, 16}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  setColour(cr, {64, 40, 14});
  cairo_set_line_width(cr, 1);
  cairo_move_to(cr, 17, 19);
  cairo_curve_to(cr, 28, 15, 44, 15, 56, 19);
  for (double x : {26.0, 36.0, 46.0}) {
    cairo_move_to(cr, x - 1, 8 + std::abs(x - 36) * 0.12);
    cairo_line_to(cr, x + 1, 16.5);
    cairo_line_to(cr, x, 25.5);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, 15, 25);
  cairo_curve_to(cr, 26, 28.5, 44, 28.5, 57, 24.5);
  cairo_curve_to(cr, 46, 31, 24, 31, 15, 25);
  cairo_close_path(cr);
  setColour(cr, {226, 206, 140});
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  // The near flippers in front of everything.
  flipper(19, 25, up ? 6 : 30, up ? 2 : 37, 5, kSkinLight, kSkinDark);
  flipper(52, 26, 62, up ? 25 : 33, 3.5, kSkinLight, kSkinDark);
}

void drawShark(cairo_t* cr, int frame) {
  const double sweep = frame == 0 ? -1.0 : 1.0;
  // Tail fin beating up and down.
  cairo_move_to(cr, 62, 25);
  cairo_line_to(cr, 77, 8 + 6 * sweep);
  cairo_line_to(cr, 71, 26 + 2 * sweep);
  cairo_line_to(cr, 77, 43 + 6 * sweep);
  cairo_close_path(cr);
  setLinear(cr, 0, 8, 0, 45, {{0, {120, 140, 160}}, {1, {50, 62, 80}}});
  cairo_fill_preserve(cr);
  outline(cr);
  // Dorsal and pectoral fins.
  cairo_move_to(cr, 30, 16);
  cairo_line_to(cr, 42, 2);
  cairo_line_to(cr, 46, 17);
  cairo_close_path(cr);
  setLinear(cr, 0, 2, 0, 17, {{0, {140, 160, 180}}, {1, {70, 86, 104}}});
  cairo_fill_preserve(cr);
  outline(cr);
  // Body, a torpedo of muscle with a pale belly.
  cairo_move_to(cr, 2, 28);
  cairo_curve_to(cr, 8, 16, 24, 13, 42, 15);
  cairo_curve_to(cr, 56, 17, 66, 22, 70, 26);
  cairo_curve_to(cr, 62, 32, 48, 38, 34, 38);
  cairo_curve_to(cr, 18, 38, 6, 34, 2, 28);
  cairo_close_path(cr);
  setLinear(
      cr, 0, 14, 0, 38,
      {{0, {150, 170, 190}}, {0.5, {90, 110, 130}}, {0.62, {220, 226, 230}}, {1, {170, 176, 182}}});
  cairo_fill_preserve(cr);
  outline(cr);
  cairo_move_to(cr, 30, 34);
  cairo_line_to(cr, 40, 46 - 2 * sweep);
  cairo_line_to(cr, 44, 36);
  cairo_close_path(cr);
  setColour(cr, {76, 92, 110});
  cairo_fill_preserve(cr);
  outline(cr);
  // Gills, a cold eye and a jaw that snaps open and shut.
  setColour(cr, {40, 50, 64});
  cairo_set_line_width(cr, 1);
  for (double x : {22.0, 25.0, 28.0}) {
    cairo_move_to(cr, x, 22);
    cairo_line_to(cr, x - 1, 30);
  }
  cairo_stroke(cr);
  eye(cr, 13, 23, 2, {10, 10, 10});
  const double gape = frame == 0 ? 1.0 : 4.0;
  cairo_move_to(cr, 3, 29);
  cairo_line_to(cr, 18, 30);
  cairo_line_to(cr, 6, 31 + gape);
  cairo_close_path(cr);
  setColour(cr, {120, 20, 30});
  cairo_fill(cr);
  setColour(cr, {250, 250, 240});
  for (double x = 6; x < 17; x += 3) {
    cairo_move_to(cr, x, 29.5);
    cairo_line_to(cr, x + 1, 31.5);
    cairo_line_to(cr, x + 2, 29.5);
  }
  cairo_fill(cr);
}

}  // namespace tw::assetgen
