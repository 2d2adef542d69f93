#include "art_boss.hpp"

#include <cmath>

#include "draw.hpp"

namespace tw::assetgen {
namespace {

constexpr Rgb kOutline{12, 10, 24};

void outline(cairo_t* cr, double width) {
  setColour(cr, kOutline);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

void spines(cairo_t* cr) {
  // Jagged dorsal spines from behind the head to the tail.
  for (int i = 0; i < 8; ++i) {
    const double x = 96 + i * 18;
    const double h = 30 - std::abs(i - 3) * 4;
    cairo_move_to(cr, x, 40);
    cairo_line_to(cr, x + 6, 40 - h);
    cairo_line_to(cr, x + 14, 42);
    cairo_close_path(cr);
  }
  setLinear(cr, 0, 4, 0, 44, {{0, {200, 60, 70}}, {1, {60, 20, 60}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
}

void tail(cairo_t* cr) {
  cairo_move_to(cr, 228, 70);
  cairo_line_to(cr, 272, 24);
  cairo_line_to(cr, 260, 70);
  cairo_line_to(cr, 272, 118);
  cairo_close_path(cr);
  setLinear(cr, 0, 24, 0, 118, {{0, {120, 100, 200}}, {0.5, {50, 34, 100}}, {1, {20, 14, 44}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.8);
}

void hull(cairo_t* cr) {
  cairo_move_to(cr, 40, 52);
  cairo_curve_to(cr, 80, 30, 180, 30, 236, 60);
  cairo_curve_to(cr, 246, 66, 246, 76, 236, 82);
  cairo_curve_to(cr, 180, 112, 90, 118, 46, 104);
  cairo_close_path(cr);
  setLinear(cr, 0, 36, 0, 116,
            {{0, {150, 130, 220}}, {0.3, {70, 52, 130}}, {0.75, {30, 22, 64}}, {1, {16, 12, 36}}});
  cairo_fill_preserve(cr);
  outline(cr, 2);
  // Armour bands with rivets.
  setColour(cr, kOutline, 0.8);
  cairo_set_line_width(cr, 1.5);
  for (int i = 0; i < 5; ++i) {
    const double x = 100 + i * 26;
    cairo_move_to(cr, x, 38 + i * 0.5);
    cairo_curve_to(cr, x + 6, 60, x + 6, 90, x, 110 - i);
  }
  cairo_stroke(cr);
  setColour(cr, {200, 190, 240});
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      ellipse(cr, 104 + i * 26 + j * 0.8, 50 + j * 12, 1.2, 1.2);
    }
  }
  cairo_fill(cr);
  // Glowing vents down the flank.
  for (int i = 0; i < 4; ++i) {
    roundedRect(cr, 120 + i * 22, 84, 12, 5, 2);
    setLinear(cr, 0, 84, 0, 89, {{0, {255, 230, 120}}, {1, {220, 60, 10}}});
    cairo_fill(cr);
  }
}

void jaws(cairo_t* cr) {
  // The gaping mouth: dark maw, rows of teeth, a fiery throat.
  cairo_move_to(cr, 4, 66);
  cairo_curve_to(cr, 20, 44, 48, 40, 72, 50);
  cairo_line_to(cr, 70, 78);
  cairo_curve_to(cr, 50, 100, 22, 110, 6, 98);
  cairo_close_path(cr);
  setRadial(cr, 62, 74, 4, 50, {{0, {255, 150, 30}}, {0.35, {170, 20, 20}}, {1, {40, 6, 18}}});
  cairo_fill_preserve(cr);
  outline(cr, 2);
  setColour(cr, {250, 248, 226});
  for (int i = 0; i < 7; ++i) {
    const double x = 8 + i * 8.5;
    const double top = 60 - std::sin(i * 0.45) * 10;
    cairo_move_to(cr, x, top);
    cairo_line_to(cr, x + 3.5, top + 13);
    cairo_line_to(cr, x + 7, top + 1);
    cairo_close_path(cr);
    const double bottom = 98 - i * 2.5;
    cairo_move_to(cr, x + 2, bottom);
    cairo_line_to(cr, x + 5, bottom - 12);
    cairo_line_to(cr, x + 9, bottom - 1);
    cairo_close_path(cr);
  }
  cairo_fill_preserve(cr);
  outline(cr, 0.8);
  // Upper skull plate over the jaw with its burning eye.
  cairo_move_to(cr, 2, 62);
  cairo_curve_to(cr, 14, 34, 50, 22, 96, 36);
  cairo_line_to(cr, 90, 58);
  cairo_curve_to(cr, 60, 44, 30, 50, 2, 62);
  cairo_close_path(cr);
  setLinear(cr, 0, 24, 0, 60, {{0, {170, 150, 230}}, {1, {50, 36, 100}}});
  cairo_fill_preserve(cr);
  outline(cr, 2);
  ellipse(cr, 58, 42, 11, 7);
  setRadial(cr, 58, 42, 0, 16, {{0, {255, 255, 200}}, {0.3, {255, 60, 30}}, {1, {90, 0, 20}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  ellipse(cr, 60, 42, 2, 6);
  setColour(cr, {30, 0, 10});
  cairo_fill(cr);
}

void lure(cairo_t* cr) {
  // An angler's lamp hanging before the maw, the last light its prey sees.
  cairo_move_to(cr, 90, 34);
  cairo_curve_to(cr, 70, 0, 30, 4, 24, 22);
  setColour(cr, {60, 40, 110});
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  ellipse(cr, 24, 24, 9, 9);
  setRadial(cr, 24, 24, 0, 12, {{0, {255, 255, 230}}, {0.5, {140, 255, 220}}, {1, {0, 120, 160}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
}

void turret(cairo_t* cr, double x, double y) {
  setColour(cr, {40, 40, 60});
  cairo_rectangle(cr, x - 20, y - 4, 18, 4);
  cairo_fill_preserve(cr);
  outline(cr, 1);
  ellipse(cr, x, y, 10, 7);
  setLinear(cr, 0, y - 7, 0, y + 7, {{0, {190, 196, 220}}, {1, {56, 60, 90}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
}

void fins(cairo_t* cr) {
  cairo_move_to(cr, 120, 100);
  cairo_line_to(cr, 104, 136);
  cairo_line_to(cr, 160, 104);
  cairo_close_path(cr);
  cairo_move_to(cr, 190, 92);
  cairo_line_to(cr, 196, 124);
  cairo_line_to(cr, 214, 86);
  cairo_close_path(cr);
  setLinear(cr, 0, 86, 0, 136, {{0, {100, 80, 180}}, {1, {30, 20, 60}}});
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
}

}  // namespace

void drawBoss(cairo_t* cr) {
  spines(cr);
  tail(cr);
  fins(cr);
  hull(cr);
  turret(cr, 150, 40);
  turret(cr, 196, 48);
  jaws(cr);
  lure(cr);
}

}  // namespace tw::assetgen
