#include "art_effects.hpp"

#include <array>
#include <cmath>

#include "draw.hpp"

namespace tw::assetgen {
namespace {

constexpr Rgb kOutline{16, 14, 24};

// Where each explosion frame stands: fireball size and heat, then smoke and bubbles.
struct Blast {
  double fireRadius;
  double heat;     // 1 = white-hot core, 0 = dull embers
  double bubbles;  // how far the bubbles have spread
  double bubbleSize;
};

constexpr std::array<Blast, kExplosionFrames> kBlasts{{
    {7, 1.0, 0, 0},
    {13, 0.9, 0, 0},
    {18, 0.75, 0.2, 1.5},
    {16, 0.45, 0.55, 2.6},
    {9, 0.2, 0.8, 2.8},
    {0, 0, 1.0, 2.2},
}};

// Fixed bubble directions and distances, the same pattern on every run.
constexpr std::array<std::array<double, 3>, 10> kBubbles{{{-0.9, -0.4, 1.0},
                                                          {-0.5, -0.9, 0.8},
                                                          {0.1, -1.0, 1.1},
                                                          {0.6, -0.8, 0.9},
                                                          {1.0, -0.2, 0.7},
                                                          {0.8, 0.5, 1.0},
                                                          {0.2, 0.9, 0.6},
                                                          {-0.4, 0.8, 0.9},
                                                          {-1.0, 0.3, 0.7},
                                                          {0.0, -0.4, 0.5}}};

void bubble(cairo_t* cr, double x, double y, double r, double alpha) {
  ellipse(cr, x, y, r, r);
  setColour(cr, {170, 230, 250}, alpha);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  ellipse(cr, x - r * 0.35, y - r * 0.35, r * 0.35, r * 0.35);
  setColour(cr, {250, 255, 255}, alpha);
  cairo_fill(cr);
}

}  // namespace

void drawExplosion(cairo_t* cr, int frame) {
  const Blast& b = kBlasts[frame];
  const double cx = 24, cy = 18;
  if (b.fireRadius > 0) {
    // Lumpy fireball: a few overlapping puffs rather than one clean disc.
    for (int i = 0; i < 6; ++i) {
      const double a = i * M_PI / 3 + frame * 0.7;
      const double r = b.fireRadius * (0.55 + 0.1 * (i % 3));
      ellipse(cr, cx + std::cos(a) * b.fireRadius * 0.45, cy + std::sin(a) * b.fireRadius * 0.35, r,
              r * 0.85);
    }
    ellipse(cr, cx, cy, b.fireRadius * 0.8, b.fireRadius * 0.7);
    const Rgb core = b.heat > 0.8 ? Rgb{255, 255, 230} : Rgb{255, 220, 110};
    setRadial(cr, cx, cy, 0, b.fireRadius * 1.1,
              {{0, core},
               {0.35 * b.heat + 0.1, {255, 170, 30}},
               {0.8, {210, 50, 10}},
               {1, {90, 20, 10}}});
    cairo_fill(cr);
  }
  for (const auto& [dx, dy, reach] : kBubbles) {
    if (b.bubbles <= 0) break;
    const double d = 6 + 16 * b.bubbles * reach;
    bubble(cr, cx + dx * d, cy + dy * d * 0.8 - 4 * b.bubbles, b.bubbleSize * (0.6 + 0.5 * reach),
           frame == kExplosionFrames - 1 ? 0.6 : 1.0);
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
  ellipse(cr, 3, 3, 3, 3);
  setRadial(cr, 2.5, 2.5, 0, 3.2,
            {{0, {255, 255, 200}}, {0.5, {255, 120, 20}}, {1, {200, 20, 20}}});
  cairo_fill(cr);
}

void drawLaserSegment(cairo_t* cr) {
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
  centredText(cr, "O2", 22, 25, {"DejaVu Sans", 15, true, {255, 255, 255}, {10, 50, 110}, 1.2});
  bubble(cr, 42, 10, 4.5, 1);
  bubble(cr, 44, 26, 3, 1);
  bubble(cr, 36, 4, 2.5, 1);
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
    centredText(cr, "$", 0, 0, {"DejaVu Sans", 16, true, {150, 90, 10}, {255, 240, 160}, 0.6});
    cairo_restore(cr);
  } else if (frame == 3) {
    ellipse(cr, 14.5, 14.5, rx * 0.5, ry * 0.5);
    setColour(cr, {170, 110, 20});
    cairo_fill(cr);
  }
}

}  // namespace tw::assetgen
