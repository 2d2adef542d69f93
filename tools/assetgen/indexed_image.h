// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tw::assetgen {

// A picture of palette indices, top row first.
struct IndexedImage {
  IndexedImage(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, 0) {}

  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint8_t& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // Copies every non-key pixel of `piece` with its top-left at (x, y); the key lets neighbouring
  // pieces that share a bounding box keep each other's pixels.
  void pasteOpaque(const IndexedImage& piece, int x, int y);

  int width;
  int height;
  std::vector<std::uint8_t> pixels;
};

}  // namespace tw::assetgen
