// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video/ShownFrame.h"
#include "platform/video/Colouring.h"

#include <algorithm>
#include <cstring>

namespace tw::platform {

ShownFrame::ShownFrame(int width, int height) : indices_(width, height) {
  setColours(PaletteEntries{});
}

bool ShownFrame::Update(const Surface& frame, const PaletteEntries& colors) {
  const int width = std::min(frame.width, indices_.width);
  const int height = std::min(frame.height, indices_.height);
  bool changed = colors != colors_ || width != indices_.width || height != indices_.height;
  // Row by row: a frame that differs is found out at its first different row, and the rows
  // copied are only those that differ.
  for (int y = 0; y < height; ++y) {
    if (std::memcmp(indices_.Row(y), frame.Row(y), width) != 0) {
      std::memcpy(indices_.Row(y), frame.Row(y), width);
      changed = true;
      usedKnown_ = false;
    }
  }
  if (colors != colors_) setColours(colors);
  return changed;
}

bool ShownFrame::Recolour(const PaletteEntries& colors) {
  if (!usedKnown_) {
    used_.fill(false);
    for (const uint8_t index : indices_.pixels) used_[index] = true;
    usedKnown_ = true;
  }
  const std::array<uint32_t, 256> before = lookup_;
  setColours(colors);
  for (size_t i = 0; i < before.size(); ++i) {
    if (used_[i] && before[i] != lookup_[i]) return true;
  }
  return false;
}

void ShownFrame::setColours(const PaletteEntries& colors) {
  colors_ = colors;
  for (size_t i = 0; i < colors.size(); ++i) {
    lookup_[i] = uint32_t{colors[i].red} << 16 | uint32_t{colors[i].green} << 8 | colors[i].blue;
  }
}

void ShownFrame::Convert(void* pixels, int pitch) const {
  for (int y = 0; y < indices_.height; ++y) {
    ColourRow(indices_.Row(y), lookup_, indices_.width,
              reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch));
  }
}

}  // namespace tw::platform
