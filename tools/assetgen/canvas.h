// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>

namespace tw::assetgen {

// An ARGB Cairo surface and its context, owned together.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return cr_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Makes drawing visible to argb(); call once after drawing, before reading pixels.
  void flush() const { cairo_surface_flush(surface_); }
  bool writePng(const std::string& path) const;
  // Premultiplied ARGB of one pixel.
  std::uint32_t argb(int x, int y) const;

 private:
  int width_;
  int height_;
  cairo_surface_t* surface_;
  cairo_t* cr_;
};

}  // namespace tw::assetgen
