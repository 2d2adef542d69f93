// SPDX-License-Identifier: GPL-3.0-or-later
#include "background.h"

#include <array>
#include <cstdint>
#include <functional>

#include "art_scenery.h"
#include "canvas.h"
#include "draw.h"
#include "quantize.h"

namespace tw::assetgen {
namespace {

constexpr double kLoop = kBackgroundLoop;
constexpr double kSurfaceY = 74;  // the air refills above y 100, so the surface sits just above
constexpr double kSeabedY = 556;

// Deterministic scatter for scenery placement.
class Scatter {
 public:
  explicit Scatter(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  double between(double lo, double hi) { return lo + (hi - lo) * next(); }

 private:
  std::uint32_t state_;
};

// Draws `paint` at x and one loop to either side, so whatever crosses an edge of the loop
// comes back in at the other.
void wrapped(cairo_t* cr, const std::function<void()>& paint) {
  for (double dx : {-kLoop, 0.0, kLoop}) {
    cairo_save(cr);
    cairo_translate(cr, dx, 0);
    paint();
    cairo_restore(cr);
  }
}

void skyAndWater(cairo_t* cr) {
  // A dark, calm band behind the status texts, then the surface and the sea darkening with depth
  // but never so dark that the black victory text vanishes.
  setLinear(cr, 0, 0, 0, 600,
            {{0, {6, 12, 30}},
             {kSurfaceY / 600 - 0.01, {14, 30, 62}},
             {kSurfaceY / 600, {70, 160, 200}},
             {0.2, {34, 112, 170}},
             {0.55, {20, 80, 140}},
             {0.85, {10, 46, 96}},
             {1, {8, 34, 76}}});
  cairo_paint(cr);
}

void surface(cairo_t* cr) {
  // Light caught just under the surface, then the bright broken line of the surface itself.
  setLinear(cr, 0, kSurfaceY, 0, kSurfaceY + 34,
            {{0, {150, 220, 245}, 0.45}, {1, {150, 220, 245}, 0.0}});
  cairo_rectangle(cr, 0, kSurfaceY, kLoop, 34);
  cairo_fill(cr);
  constexpr std::array<Wave, 3> kSwell{{{40, 1.6, 0}, {97, 1.0, 1.3}, {13, 1.2, 0.5}}};
  ridge(cr, kLoop, kSurfaceY, kSurfaceY + 5, kSwell);
  setColour(cr, {170, 228, 246});
  cairo_fill(cr);
  constexpr std::array<Wave, 2> kGlints{{{61, 1.5, 0.7}, {23, 1.0, 2.1}}};
  ridge(cr, kLoop, kSurfaceY + 6, kSurfaceY + 8, kGlints);
  setColour(cr, {110, 190, 225}, 0.6);
  cairo_fill(cr);
}

void rays(cairo_t* cr) {
  Scatter s(7);
  for (int i = 0; i < 14; ++i) {
    const double x = i * kLoop / 14 + s.between(-30, 30);
    const double w = s.between(20, 60);
    const double len = s.between(300, 440);
    const double alpha = s.between(0.04, 0.08);
    wrapped(cr, [&] { lightRay(cr, x, kSurfaceY + 6, w, len, 80, alpha); });
  }
}

void farRidges(cairo_t* cr) {
  // Three layers fading into the blue with distance: spires far off, a kelp forest, near hills.
  constexpr Rgb kFarthest{26, 84, 136};
  Scatter s(5);
  for (int i = 0; i < 9; ++i) {
    const double x = i * kLoop / 9 + s.between(0, 80);
    const double w = s.between(80, 140), h = s.between(80, 150);
    wrapped(cr, [&] { spire(cr, x, 470, w, h, kFarthest); });
  }
  constexpr std::array<Wave, 4> kFar{{{2, 24, 0.3}, {5, 14, 1.7}, {11, 7, 0.9}, {23, 3, 2.4}}};
  ridge(cr, kLoop, 440, 600, kFar);
  setLinear(cr, 0, 380, 0, 600, {{0, {22, 74, 124}}, {1, {12, 44, 86}}});
  cairo_fill(cr);
  for (int i = 0; i < 26; ++i) {
    const double x = s.between(0, kLoop);
    const double h = s.between(70, 170), lean = s.between(-20, 20);
    wrapped(cr, [&] { kelp(cr, x, 540, h, lean, {16, 60, 100}); });
  }
  constexpr std::array<Wave, 4> kNear{{{3, 18, 2.0}, {7, 10, 0.4}, {17, 5, 1.2}, {31, 2, 0.2}}};
  ridge(cr, kLoop, 500, 600, kNear);
  setLinear(cr, 0, 470, 0, 600, {{0, {18, 56, 96}}, {1, {10, 36, 70}}});
  cairo_fill(cr);
}

void seabed(cairo_t* cr) {
  constexpr std::array<Wave, 4> kDunes{{{4, 6, 0.2}, {9, 4, 1.4}, {21, 2, 0.8}, {53, 1, 0.1}}};
  ridge(cr, kLoop, kSeabedY, 600, kDunes);
  setLinear(cr, 0, kSeabedY - 10, 0, 600, {{0, {186, 160, 106}}, {1, {110, 88, 52}}});
  cairo_fill(cr);

  Scatter s(11);
  for (int i = 0; i < 16; ++i) {
    const double x = i * kLoop / 16 + s.between(0, 60);
    const double w = s.between(40, 110), h = s.between(20, 50);
    wrapped(cr, [&] { rock(cr, x, 604, w, h + 26, {120, 112, 112}, {34, 30, 42}); });
  }
  for (int i = 0; i < 40; ++i) {
    const double x = s.between(0, kLoop);
    const double h = s.between(30, 110), lean = s.between(-14, 14);
    wrapped(cr, [&] { seaweed(cr, x, 600, h, lean, {18, 64, 26}, {100, 170, 64}); });
  }
  constexpr std::array<Rgb, 3> kStarfish{{{240, 120, 60}, {230, 80, 90}, {250, 200, 90}}};
  for (int i = 0; i < 9; ++i) {
    const double x = s.between(0, kLoop), y = s.between(572, 594), r = s.between(4, 7);
    const Rgb colour = kStarfish[i % kStarfish.size()];
    wrapped(cr, [&] { starfish(cr, x, y, r, colour); });
  }
  constexpr std::array<Rgb, 3> kCorals{{{230, 90, 100}, {250, 150, 120}, {190, 80, 170}}};
  for (int i = 0; i < 12; ++i) {
    const double x = s.between(0, kLoop), size = s.between(18, 34);
    const Rgb colour = kCorals[i % kCorals.size()];
    wrapped(cr, [&] { coralFan(cr, x, 598, size, colour); });
  }
}

void life(cairo_t* cr) {
  Scatter s(23);
  for (int i = 0; i < 6; ++i) {
    const double x = s.between(0, kLoop), y = s.between(150, 400);
    for (int k = 0; k < 5; ++k) {
      const double fx = x + s.between(-30, 30), fy = y + s.between(-14, 14);
      wrapped(cr, [&] { fish(cr, fx, fy, 5, true, {30, 90, 150}, 0.45); });
    }
  }
  for (int i = 0; i < 10; ++i) {
    const double x = s.between(0, kLoop);
    for (int k = 0; k < 5; ++k) {
      const double bx = x + s.between(-5, 5), y = s.between(200, 560), r = s.between(1.2, 3);
      wrapped(cr, [&] { bubble(cr, bx, y, r, 0.35); });
    }
  }
}

}  // namespace

IndexedImage buildBackground(ColourMatcher& matcher) {
  Canvas canvas(kBackgroundLoop, kBackgroundHeight);
  cairo_t* cr = canvas.cr();
  skyAndWater(cr);
  rays(cr);
  farRidges(cr);
  life(cr);
  seabed(cr);
  surface(cr);

  // The 8 x 8 dither pattern divides the loop width, so the loop stays seamless once mapped.
  const IndexedImage loop = quantize(canvas, matcher, {Blit::Plain, 14}, 0, 0);
  IndexedImage out(kBackgroundWidth, kBackgroundHeight);
  for (int y = 0; y < kBackgroundHeight; ++y) {
    for (int x = 0; x < kBackgroundWidth; ++x) out.at(x, y) = loop.at(x % kBackgroundLoop, y);
  }
  return out;
}

}  // namespace tw::assetgen
