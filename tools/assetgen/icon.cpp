// SPDX-License-Identifier: GPL-3.0-or-later
#include "icon.h"

#include <cairo-svg.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <stdexcept>

#include "art_submarines.h"
#include "canvas.h"

namespace tw::assetgen {

namespace {

// Draws one icon design and saves it as PNGs, an SVG and a window BMP. The drawing takes its
// measures from the requested size, so each output is drawn afresh at its own scale and not
// resampled from a larger one. The raster paths go through a Canvas, flushed before its pixels are
// used; the SVG path draws straight onto a Cairo surface tied to the file. A failed write ends in
// an exception naming the path.
constexpr int kIconSizes[] = {16, 24, 32, 48, 64, 128, 256};
// The scalable icon's nominal size; desktops scale it to any other.
constexpr int kScalableSize = 256;

// A rounded tile of deep water with light from above, and the armed submarine across it.
void drawIcon(cairo_t* cr, int size) {
  const double s = size;
  const double r = s * 0.18;
  cairo_new_path(cr);
  cairo_arc(cr, s - r, r, r, -std::numbers::pi / 2, 0);
  cairo_arc(cr, s - r, s - r, r, 0, std::numbers::pi / 2);
  cairo_arc(cr, r, s - r, r, std::numbers::pi / 2, std::numbers::pi);
  cairo_arc(cr, r, r, r, std::numbers::pi, 3 * std::numbers::pi / 2);
  cairo_close_path(cr);
  cairo_pattern_t* water = cairo_pattern_create_linear(0, 0, 0, s);
  cairo_pattern_add_color_stop_rgb(water, 0, 0.20, 0.62, 0.78);
  cairo_pattern_add_color_stop_rgb(water, 0.55, 0.05, 0.30, 0.50);
  cairo_pattern_add_color_stop_rgb(water, 1, 0.02, 0.10, 0.22);
  cairo_set_source(cr, water);
  // The path is preserved because the pale rim strokes the same outline.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(water);
  cairo_set_source_rgba(cr, 1, 1, 1, 0.35);
  // The line is centred on the tile's edge, so its outer half falls off the surface along the
  // straight sides: at size 48 it is 1 pixel wide and about half of that shows.
  cairo_set_line_width(cr, s / 48);
  cairo_stroke(cr);

  // The sheet's 91 x 41 submarine, scaled to most of the tile's width.
  const double scale = s * 0.86 / 91.0;
  cairo_save(cr);
  // Centres the submarine, then lowers it by 4% of the tile. At size 256 the scale is about 2.42,
  // which puts its left edge at 17.9 and its top at 88.6.
  cairo_translate(cr, (s - 91 * scale) / 2, (s - 41 * scale) / 2 + s * 0.04);
  cairo_scale(cr, scale, scale);
  drawSubmarine(cr, 2, false);
  cairo_restore(cr);
}

constexpr int kWindowIconSize = 64;

// These append to a string, unlike the byte-vector versions used for the indexed BMPs.
void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string& out, unsigned v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace

void writeWindowIcon(const std::string& path) {
  const int size = kWindowIconSize;
  Canvas canvas(size, size);
  drawIcon(canvas.cr(), size);
  canvas.flush();
  const unsigned pixelBytes = static_cast<unsigned>(size * size * 4);
  std::string bmp = "BM";
  // 14 and 40 are the two header sizes. At 32 bits per pixel there is no colour table, so the
  // pixels start right after them, and 64 x 64 gives 16384 pixel bytes and a 16438-byte file. Rows
  // need no padding, as 4-byte pixels are already aligned.
  put32(bmp, 14 + 40 + pixelBytes);
  put32(bmp, 0);
  put32(bmp, 14 + 40);
  put32(bmp, 40);  // BITMAPINFOHEADER
  put32(bmp, size);
  put32(bmp, size);  // bottom-up rows
  put16(bmp, 1);
  put16(bmp, 32);
  put32(bmp, 0);  // BI_RGB: SDL reads the fourth byte as alpha
  put32(bmp, pixelBytes);
  put32(bmp, 3780);
  put32(bmp, 3780);
  put32(bmp, 0);
  put32(bmp, 0);
  for (int y = size - 1; y >= 0; --y) {
    for (int x = 0; x < size; ++x) {
      // Cairo's pixels are premultiplied; a BMP's are not.
      const std::uint32_t p = canvas.argb(x, y);
      const unsigned a = p >> 24;
      // Undoes the premultiplication: a channel of 64 at alpha 128 becomes 127. A fully
      // transparent pixel gives 0, which avoids dividing by zero, and the cap keeps the result
      // within a byte.
      const auto straight = [a](unsigned c) { return a ? std::min(255u, c * 255 / a) : 0u; };
      bmp += static_cast<char>(straight(p & 0xFF));
      bmp += static_cast<char>(straight((p >> 8) & 0xFF));
      bmp += static_cast<char>(straight((p >> 16) & 0xFF));
      bmp += static_cast<char>(a);
    }
  }
  std::ofstream file(path, std::ios::binary);
  file << bmp;
  // Flushing before the test brings out errors that buffered output would still be hiding.
  if (!file.flush()) throw std::runtime_error("cannot write " + path);
}

void writeIcons(const std::string& dir) {
  for (int size : kIconSizes) {
    const std::string sizeName = std::to_string(size) + "x" + std::to_string(size);
    const auto folder = std::filesystem::path(dir) / sizeName / "apps";
    std::filesystem::create_directories(folder);
    Canvas canvas(size, size);
    drawIcon(canvas.cr(), size);
    canvas.flush();
    const std::string path = (folder / "tidewolf.png").string();
    if (!canvas.writePng(path)) throw std::runtime_error("cannot write " + path);
  }
  writeScalableIcon(dir);
}

void writeScalableIcon(const std::string& dir) {
  const auto folder = std::filesystem::path(dir) / "scalable" / "apps";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "tidewolf.svg").string();
  cairo_surface_t* surface = cairo_svg_surface_create(path.c_str(), kScalableSize, kScalableSize);
  // Pixels as the unit, so that the picture keeps the size the drawing was made for.
  cairo_svg_surface_set_document_unit(surface, CAIRO_SVG_UNIT_PX);
  cairo_t* cr = cairo_create(surface);
  drawIcon(cr, kScalableSize);
  // The context goes first, then finishing the surface completes the file. The status is read
  // after that, to catch errors from the final output, and before the surface is destroyed.
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  const cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot write " + path);
}

}  // namespace tw::assetgen
