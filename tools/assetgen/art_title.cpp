// SPDX-License-Identifier: GPL-3.0-or-later
#include "art_title.h"

#include <array>
#include <cmath>

#include "art_scenery.h"
#include "art_widgets.h"
#include "draw.h"
#include "font_file.h"
#include "platform/text/Translate.h"

namespace tw::assetgen {
namespace {

void titleLetters(cairo_t* cr) {
  cairo_save(cr);
  useFont(cr, kSerifBold, 70);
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
    // The phase depends on x alone, so both waves rise and fall together. One period is about 90
    // pixels, or 30 steps of 3, enough to look smooth.
    cairo_line_to(cr, x, y + amplitude * std::sin(x * 0.07));
  }
  setColour(cr, colour);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void prowlingSubmarine(cairo_t* cr) {
  // The hero boat under the title: its sail cut as a wolf's head, wolf jaws painted on the bow.
  constexpr Rgb kRim{140, 220, 255};
  cairo_move_to(cr, 112, 196);
  cairo_curve_to(cr, 130, 176, 330, 172, 372, 188);
  cairo_curve_to(cr, 390, 194, 390, 206, 372, 210);
  cairo_curve_to(cr, 300, 222, 150, 222, 112, 206);
  cairo_close_path(cr);
  setLinear(cr, 0, 176, 0, 220, {{0, {110, 130, 160}}, {0.45, {50, 66, 92}}, {1, {16, 24, 40}}});
  cairo_fill_preserve(cr);
  setColour(cr, kRim);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);

  // The foot at y 182 lies inside the hull, whose upper edge is near 179 here, so the sail is
  // painted over it and looks joined on.
  cairo_move_to(cr, 214, 182);
  cairo_line_to(cr, 222, 156);
  cairo_line_to(cr, 228, 134);
  cairo_line_to(cr, 238, 150);
  cairo_line_to(cr, 246, 138);
  cairo_line_to(cr, 252, 154);
  cairo_curve_to(cr, 262, 156, 276, 162, 288, 168);
  cairo_line_to(cr, 290, 173);
  cairo_line_to(cr, 278, 176);
  cairo_curve_to(cr, 270, 178, 266, 180, 268, 182);
  cairo_close_path(cr);
  setLinear(cr, 0, 134, 0, 182, {{0, {130, 150, 180}}, {1, {30, 40, 60}}});
  cairo_fill_preserve(cr);
  setColour(cr, kRim);
  // Still uses the line width of 1.2 set for the hull.
  cairo_stroke(cr);
  cairo_move_to(cr, 250, 162);
  cairo_line_to(cr, 260, 163);
  cairo_line_to(cr, 252, 166);
  cairo_close_path(cr);
  setColour(cr, {255, 220, 60});
  cairo_fill(cr);

  // Painted jaws along the bow.
  cairo_move_to(cr, 336, 200);
  cairo_curve_to(cr, 356, 198, 372, 196, 384, 199);
  cairo_curve_to(cr, 370, 206, 352, 208, 336, 200);
  cairo_close_path(cr);
  setColour(cr, {170, 20, 30});
  cairo_fill(cr);
  setColour(cr, {250, 250, 240});
  for (int i = 0; i < 6; ++i) {
    // Teeth are 5 wide at a pitch of 7; each sits 0.3 higher than the last to follow the jaw's
    // rise. The sixth ends at x 382, inside the jaw's tip at 384.
    const double x = 342 + i * 7;
    cairo_move_to(cr, x, 199.5 - i * 0.3);
    cairo_line_to(cr, x + 2.5, 204 - i * 0.3);
    cairo_line_to(cr, x + 5, 199 - i * 0.3);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  for (double x : {170.0, 200.0, 290.0, 316.0}) {
    ellipse(cr, x, 192, 3.2, 3.2);
    setRadial(cr, x - 1, 191, 0, 4, {{0, {255, 255, 200}}, {1, {230, 160, 30}}});
    cairo_fill(cr);
  }
  // Propeller and a trail of bubbles.
  setColour(cr, {90, 100, 120});
  ellipse(cr, 108, 194, 2.5, 9);
  cairo_fill(cr);
  // Bubbles move left, climb and grow with i, while odd ones drop by 3 to break the line: the
  // first is at (100, 198) with radius 2, the last at (40, 174) with radius 5.6.
  for (int i = 0; i < 7; ++i) bubble(cr, 100 - i * 10, 198 - i * 4 + (i % 2) * 3, 2 + i * 0.6, 1);
}

}  // namespace

void drawTitle(cairo_t* cr) {
  wave(cr, 150, 4, {60, 160, 220});
  wave(cr, 160, 3, {30, 110, 180});
  titleLetters(cr);
  centredText(cr, _("Le loup des marées"), 240, 234,
              {kSerifBold, 20, {190, 235, 255}, {8, 20, 40}, 2});
  prowlingSubmarine(cr);
}

void drawSidePicture(cairo_t* cr) {
  // An anchor on its chain hangs beside the Credits plaque.
  setColour(cr, {120, 126, 140});
  cairo_set_line_width(cr, 2);
  for (int i = 0; i < 9; ++i) {
    // Links alternate wide and narrow, as if seen face-on and edge-on. At 10 high and 9 apart they
    // overlap by one pixel.
    ellipse(cr, 32, 6 + i * 9, i % 2 ? 2 : 3.5, 5);
    cairo_stroke(cr);
  }
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // This gradient stays the source for the whole anchor, flukes included, until the plaque's
  // chains set their own colour.
  setLinear(cr, 0, 80, 60, 200, {{0, {200, 206, 220}}, {1, {60, 66, 84}}});
  cairo_set_line_width(cr, 7);
  cairo_move_to(cr, 32, 92);
  cairo_line_to(cr, 32, 186);
  cairo_stroke(cr);
  cairo_move_to(cr, 16, 108);
  cairo_line_to(cr, 48, 108);
  cairo_stroke(cr);
  // With y pointing down, the negative direction sweeps through the bottom, giving the anchor's
  // arms; cairo_arc with the same angles would go over the top.
  cairo_arc_negative(cr, 32, 156, 28, M_PI * 0.95, M_PI * 0.05);
  cairo_stroke(cr);
  ellipse(cr, 32, 88, 7, 7);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  for (double side : {-1.0, 1.0}) {
    // The flukes start where the arc ends, at about x 32 ± 28 and y 160.
    cairo_move_to(cr, 32 + side * 28, 160);
    cairo_line_to(cr, 32 + side * 34, 148);
    cairo_line_to(cr, 32 + side * 20, 150);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // The Credits plaque hangs on two short chains, like a ship's name board.
  setColour(cr, {150, 156, 170});
  cairo_set_line_width(cr, 1.5);
  for (double x : {84.0, 132.0}) {
    for (int i = 0; i < 8; ++i) {
      ellipse(cr, x, 4 + i * 8, i % 2 ? 1.5 : 2.8, 4.5);
      cairo_stroke(cr);
    }
  }
  // The plaque leaves 72 pixels for its label, and drawButton shrinks a longer translation to fit.
  drawButton(cr, {66, 66, 84, 56, 12, 17, false}, _("Crédits"));
  fish(cr, 116, 160, 11, true, {250, 170, 60}, 1);
  fish(cr, 94, 178, 8, true, {250, 200, 90}, 1);
  bubble(cr, 70, 150, 3, 0.9);
  bubble(cr, 74, 138, 2, 0.9);
}

}  // namespace tw::assetgen
