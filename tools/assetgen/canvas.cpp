// SPDX-License-Identifier: GPL-3.0-or-later
#include "canvas.h"

#include <stdexcept>

namespace tw::assetgen {

// Owns a Cairo surface with its context and reads finished pixels back from it. The surface must
// be created before the context, which the order of the fields in the class guarantees.
Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
  // A context made on a failed surface carries the error too, so one check covers both; the
  // destructor won't run after this throw.
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
    throw std::runtime_error("Cairo cannot create a drawing surface");
  }
}

Canvas::~Canvas() {
  cairo_destroy(cr_);
  cairo_surface_destroy(surface_);
}

std::uint32_t Canvas::argb(int x, int y) const {
  const unsigned char* data = cairo_image_surface_get_data(surface_);
  // Cairo may pad rows, so the byte stride is used instead of width * 4.
  const int stride = cairo_image_surface_get_stride(surface_);
  return *reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4);
}

bool Canvas::writePng(const std::string& path) const {
  return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace tw::assetgen
