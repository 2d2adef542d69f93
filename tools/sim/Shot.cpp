// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shot.h"

#include <cairo.h>

#include <cstring>

namespace tw::sim {

bool WritePng(const std::string& path, const platform::Surface& frame,
              const platform::PaletteEntries& colors) {
  if (frame.width <= 0 || frame.height <= 0) return false;
  cairo_surface_t* image =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, frame.width, frame.height);
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int y = 0; y < frame.height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
    const uint8_t* from = frame.Row(y);
    for (int x = 0; x < frame.width; ++x) {
      const auto& c = colors[from[x]];
      row[x] = (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
  }
  cairo_surface_mark_dirty(image);
  const bool written = cairo_surface_write_to_png(image, path.c_str()) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(image);
  return written;
}

}  // namespace tw::sim
