#include "art_creatures.hpp"

#include <array>
#include <cmath>

#include "draw.hpp"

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

// One tentacle trailing to the right from (x, y), waving with `phase`.
void tentacle(cairo_t* cr, double x, double y, double length, double amplitude, double phase,
              double width) {
  constexpr int kSteps = 14;
  double px[kSteps + 1], py[kSteps + 1];
  for (int i = 0; i <= kSteps; ++i) {
    const double t = static_cast<double>(i) / kSteps;
    px[i] = x + length * t;
    py[i] = y + amplitude * t * std::sin(phase + t * 5.0);
  }
  cairo_move_to(cr, px[0], py[0] - width);
  for (int i = 1; i <= kSteps; ++i) {
    cairo_line_to(cr, px[i], py[i] - width * (1 - 0.85 * i / kSteps));
  }
  for (int i = kSteps; i >= 0; --i) {
    cairo_line_to(cr, px[i], py[i] + width * (1 - 0.85 * i / kSteps));
  }
  cairo_close_path(cr);
}

}  // namespace

void drawOctopus(cairo_t* cr, int frame) {
  const double phase = frame * 2 * M_PI / kOctopusFrames;
  // Tentacles first, so the mantle covers their roots; the far ones darker for depth.
  constexpr double kRoots[] = {10, 14, 18, 22, 26};
  for (int i = 0; i < 5; ++i) {
    const double y = kRoots[i] + 2;
    tentacle(cr, 34, y, 52 - std::abs(i - 2) * 4, 4 + std::abs(i - 2), phase + i * 1.3, 2.6);
    setLinear(cr, 30, 0, 90, 0, {{0, {180, 80, 180}}, {1, {110, 40, 120}}});
    cairo_fill_preserve(cr);
    outline(cr, 0.9);
  }
  // Suckers along the middle tentacle.
  setColour(cr, {246, 200, 240});
  for (int i = 0; i < 6; ++i) {
    const double t = 0.15 + i * 0.12;
    ellipse(cr, 34 + 48 * t, 20 + 5 * t * std::sin(phase + 2.6 + t * 5.0) + 1.6, 0.9, 0.9);
  }
  cairo_fill(cr);
  // The mantle, pointing the way it swims, swelling and squeezing as it pumps.
  const double squeeze = std::sin(phase) * 1.5;
  cairo_move_to(cr, 38, 8);
  cairo_curve_to(cr, 24, 1 - squeeze, 2, 4, 2, 17);
  cairo_curve_to(cr, 2, 28, 22, 33 + squeeze, 38, 27);
  cairo_curve_to(cr, 42, 22, 42, 12, 38, 8);
  cairo_close_path(cr);
  setRadial(cr, 16, 11, 2, 26, {{0, {244, 170, 236}}, {0.5, {196, 90, 196}}, {1, {90, 30, 100}}});
  cairo_fill_preserve(cr);
  outline(cr);
  // Spots and a big angry eye looking ahead.
  setColour(cr, {120, 40, 130});
  for (const auto& [x, y, r] : {std::array{12.0, 12.0, 2.0}, {20.0, 8.0, 1.5}, {9.0, 20.0, 1.5}}) {
    ellipse(cr, x, y, r, r);
  }
  cairo_fill(cr);
  eye(cr, 30, 15, 4, {20, 10, 20});
  setColour(cr, kOutline);
  cairo_set_line_width(cr, 1.4);
  cairo_move_to(cr, 25, 9);
  cairo_line_to(cr, 34, 11);
  cairo_stroke(cr);
}

void drawTurtle(cairo_t* cr, int frame) {
  const double flap = frame == 0 ? -1.0 : 1.0;
  // Flippers behind the shell; the front pair sweeps up then down between the two frames.
  auto flipper = [cr](double x, double y, double dx, double dy, double w) {
    cairo_move_to(cr, x, y - w);
    cairo_curve_to(cr, x + dx * 0.4, y + dy * 0.2 - w, x + dx, y + dy - w * 0.5, x + dx, y + dy);
    cairo_curve_to(cr, x + dx * 0.8, y + dy + w * 0.5, x + dx * 0.3, y + w, x, y + w);
    cairo_close_path(cr);
    setLinear(cr, x, y, x + dx, y + dy, {{0, {150, 160, 80}}, {1, {80, 92, 40}}});
    cairo_fill_preserve(cr);
    setColour(cr, kOutline);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
  };
  flipper(20, 16, -12, -12 * flap - 2, 4);
  flipper(46, 24, 12, 8 - 3 * flap, 3);
  flipper(20, 27, -10, 10 * flap + 2, 4);
  flipper(46, 15, 10, -5 + 2 * flap, 2.5);
  // Head reaching forward, beaked.
  cairo_move_to(cr, 14, 16);
  cairo_curve_to(cr, 8, 12, 1, 15, 2, 20);
  cairo_curve_to(cr, 2, 24, 8, 26, 15, 24);
  cairo_close_path(cr);
  setLinear(cr, 0, 12, 0, 26, {{0, {190, 190, 110}}, {1, {96, 104, 44}}});
  cairo_fill_preserve(cr);
  outline(cr, 1);
  eye(cr, 7, 18, 1.8, {20, 20, 10});
  // The great domed shell with its plates.
  ellipse(cr, 33, 20, 20, 13);
  setRadial(cr, 28, 13, 2, 24, {{0, {200, 160, 90}}, {0.6, {140, 96, 40}}, {1, {70, 46, 16}}});
  cairo_fill_preserve(cr);
  outline(cr);
  setColour(cr, {72, 48, 16});
  cairo_set_line_width(cr, 1.1);
  for (double x : {24.0, 33.0, 42.0}) {
    ellipse(cr, x, 18, 4, 4.5);
  }
  cairo_stroke(cr);
  ellipse(cr, 33, 31, 18, 2.5);
  setColour(cr, {200, 190, 120});
  cairo_fill(cr);
}

void drawShark(cairo_t* cr, int frame) {
  const double sweep = frame == 0 ? -1.0 : 1.0;
  // Tail fin beating up and down.
  cairo_move_to(cr, 62, 25);
  cairo_line_to(cr, 77, 8 + 3 * sweep);
  cairo_line_to(cr, 72, 26);
  cairo_line_to(cr, 77, 42 + 3 * sweep);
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
