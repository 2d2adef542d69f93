// SPDX-License-Identifier: GPL-3.0-or-later
#include "draw.h"

#include <cmath>
#include <string>

namespace tw::assetgen {
namespace {

// Wraps the Cairo calls for colours, gradients, shapes and text. The colour and gradient helpers
// set the context's source, and the shape helpers add to its path without painting, so a caller
// sets a source, builds a path, then fills or strokes. The text helpers share one font set-up, so
// a measured width matches what is drawn.
void addStops(cairo_pattern_t* pattern, std::initializer_list<Stop> stops) {
  for (const Stop& s : stops) {
    cairo_pattern_add_color_stop_rgba(pattern, s.offset, s.colour.r / 255.0, s.colour.g / 255.0,
                                      s.colour.b / 255.0, s.alpha);
  }
}

}  // namespace

void setColour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, alpha);
}

void setLinear(cairo_t* cr, double x0, double y0, double x1, double y1,
               std::initializer_list<Stop> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
  addStops(pattern, stops);
  cairo_set_source(cr, pattern);
  // The context holds its own reference to the pattern, so ours can go at once.
  cairo_pattern_destroy(pattern);
}

void setRadial(cairo_t* cr, double cx, double cy, double r0, double r1,
               std::initializer_list<Stop> stops) {
  cairo_pattern_t* pattern = cairo_pattern_create_radial(cx, cy, r0, cx, cy, r1);
  addStops(pattern, stops);
  cairo_set_source(cr, pattern);
  cairo_pattern_destroy(pattern);
}

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Without a new sub-path, the first arc would be joined by a line to the current point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A unit circle is stretched to the two radii. Restoring the matrix keeps the path but undoes
  // the scale, so a later stroke has an even width. Neither radius may be zero, as Cairo rejects
  // such a scale.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  cairo_restore(cr);
}

void centredText(cairo_t* cr, std::string_view text, double cx, double cy, const TextStyle& style) {
  const std::string s(text);
  cairo_save(cr);
  useFont(cr, style.font, style.size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_move_to(cr, std::round(cx - ext.width / 2 - ext.x_bearing),
                std::round(cy - ext.height / 2 - ext.y_bearing));
  cairo_text_path(cr, s.c_str());
  if (style.outlineWidth > 0) {
    setColour(cr, style.outline);
    cairo_set_line_width(cr, style.outlineWidth * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  setColour(cr, style.fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

double textWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
  const std::string s(text);
  cairo_save(cr);
  useFont(cr, style.font, style.size);
  cairo_text_extents_t ext;
  cairo_text_extents(cr, s.c_str(), &ext);
  cairo_restore(cr);
  return ext.width;
}

}  // namespace tw::assetgen
