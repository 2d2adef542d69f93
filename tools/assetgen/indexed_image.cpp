// SPDX-License-Identifier: GPL-3.0-or-later
#include "indexed_image.h"

#include <stdexcept>

#include "palette.h"

namespace tw::assetgen {

// Overlays one indexed picture on another, leaving the target alone where the piece holds the key
// index. The whole rectangle is checked first, so a piece that doesn't fit throws before any pixel
// changes.
void IndexedImage::pasteOpaque(const IndexedImage& piece, int x, int y) {
  if (x < 0 || y < 0 || x + piece.width > width || y + piece.height > height) {
    throw std::logic_error("piece pasted outside its picture");
  }
  for (int py = 0; py < piece.height; ++py) {
    for (int px = 0; px < piece.width; ++px) {
      const std::uint8_t v = piece.at(px, py);
      if (v != kKeyIndex) at(x + px, y + py) = v;
    }
  }
}

}  // namespace tw::assetgen
