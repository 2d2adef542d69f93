#include "art_title.hpp"

#include <array>
#include <cmath>

#include "art_scenery.hpp"
#include "art_widgets.hpp"
#include "draw.hpp"

namespace tw::assetgen {
namespace {

constexpr const char* kTitleFace = "DejaVu Serif";

void titleLetters(cairo_t* cr) {
  cairo_save(cr);
  cairo_select_font_face(cr, kTitleFace, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 76);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, "TIDEWOLF", &ext);
  const double x = (479 - ext.width) / 2 - ext.x_bearing;
  const double baseline = 128;
  cairo_move_to(cr, x, baseline);
  cairo_text_path(cr, "TIDEWOLF");
  // A heavy dark rim first, then the gold face, then a cold light along the top.
  setColour(cr, {10, 20, 40});
  cairo_set_line_width(cr, 9);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  setLinear(
      cr, 0, baseline - 60, 0, baseline,
      {{0, {255, 250, 200}}, {0.45, {250, 200, 60}}, {0.55, {200, 120, 20}}, {1, {120, 60, 10}}});
  cairo_fill_preserve(cr);
  setColour(cr, {120, 230, 255});
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void wave(cairo_t* cr, double y, double amplitude, Rgb colour) {
  cairo_move_to(cr, 20, y);
  for (int x = 20; x <= 459; x += 3) {
    cairo_line_to(cr, x, y + amplitude * std::sin(x * 0.07));
  }
  setColour(cr, colour);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void prowlingSubmarine(cairo_t* cr) {
  // A dark boat sliding under the title, its fin cut like a wolf's ear.
  cairo_move_to(cr, 120, 200);
  cairo_curve_to(cr, 140, 184, 330, 180, 370, 196);
  cairo_curve_to(cr, 384, 202, 380, 212, 366, 214);
  cairo_curve_to(cr, 300, 224, 150, 222, 120, 210);
  cairo_close_path(cr);
  setLinear(cr, 0, 184, 0, 222, {{0, {90, 110, 140}}, {1, {16, 24, 40}}});
  cairo_fill_preserve(cr);
  setColour(cr, {140, 220, 255});
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  cairo_move_to(cr, 220, 188);
  cairo_line_to(cr, 236, 160);
  cairo_line_to(cr, 248, 174);
  cairo_line_to(cr, 262, 158);
  cairo_line_to(cr, 270, 187);
  cairo_close_path(cr);
  setLinear(cr, 0, 158, 0, 188, {{0, {110, 130, 160}}, {1, {30, 40, 60}}});
  cairo_fill_preserve(cr);
  setColour(cr, {140, 220, 255});
  cairo_stroke(cr);
  ellipse(cr, 350, 200, 4, 3);
  setColour(cr, {255, 220, 80});
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) bubble(cr, 112 - i * 9, 204 - i * 3.5, 2 + i * 0.6, 0.9);
}

}  // namespace

void drawTitle(cairo_t* cr) {
  wave(cr, 150, 4, {60, 160, 220});
  wave(cr, 160, 3, {30, 110, 180});
  titleLetters(cr);
  centredText(cr, "Le loup des marées", 240, 234,
              {kTitleFace, 20, true, {190, 235, 255}, {8, 20, 40}, 2});
  prowlingSubmarine(cr);
}

void drawSidePicture(cairo_t* cr) {
  // An anchor on its chain hangs beside the Credits plaque.
  setColour(cr, {120, 126, 140});
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 9; ++i) {
    ellipse(cr, 32, 6 + i * 9, i % 2 ? 2 : 3.5, 5);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  setLinear(cr, 0, 80, 60, 200, {{0, {200, 206, 220}}, {1, {60, 66, 84}}});
  cairo_set_line_width(cr, 7);
  cairo_move_to(cr, 32, 92);
  cairo_line_to(cr, 32, 186);
  cairo_stroke(cr);
  cairo_move_to(cr, 16, 108);
  cairo_line_to(cr, 48, 108);
  cairo_stroke(cr);
  cairo_arc_negative(cr, 32, 156, 28, M_PI * 0.95, M_PI * 0.05);
  cairo_stroke(cr);
  ellipse(cr, 32, 88, 7, 7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, 32 + side * 28, 160);
    cairo_line_to(cr, 32 + side * 34, 148);
    cairo_line_to(cr, 32 + side * 20, 150);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  drawButton(cr, {68, 70, 80, 52, 12, 16, false}, "Crédits");
  bubble(cr, 100, 46, 5, 0.9);
  bubble(cr, 112, 30, 3.5, 0.9);
  bubble(cr, 104, 14, 2.5, 0.9);
}

}  // namespace tw::assetgen
