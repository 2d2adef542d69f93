// SPDX-License-Identifier: GPL-3.0-or-later
#include "bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <stdexcept>

#include <vector>
#include "little_endian.h"

namespace tw::assetgen {
namespace {

// Serialises an indexed picture and its palette into one BMP held in memory, then writes it to
// disk in a single call. The sizes are worked out first because the header fields need them before
// any pixel is appended.
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColourTableSize = 256 * 4;
constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

}  // namespace

void writeIndexedBmp(const std::filesystem::path& path, const IndexedImage& image,
                     const Palette& palette) {
  // BMP rows end on a 4-byte boundary, so the width is rounded up to a multiple of four: 13
  // becomes 16, and 2400 stays 2400.
  const auto stride = static_cast<std::uint32_t>((image.width + 3) & ~3);
  const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height);
  const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + kColourTableSize;

  std::vector<std::uint8_t> out;
  out.reserve(offset + pixelBytes);
  out.push_back('B');
  out.push_back('M');
  put32(out, offset + pixelBytes);
  put32(out, 0);
  put32(out, offset);

  put32(out, kInfoHeaderSize);
  put32(out, static_cast<std::uint32_t>(image.width));
  put32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up rows
  put16(out, 1);
  put16(out, 8);
  put32(out, 0);  // BI_RGB
  put32(out, pixelBytes);
  put32(out, kPixelsPerMetre);
  put32(out, kPixelsPerMetre);
  put32(out, 256);
  put32(out, 256);

  // Colour table entries are stored blue first, with a fourth byte that is reserved and zero.
  for (Rgb c : palette) {
    out.push_back(c.b);
    out.push_back(c.g);
    out.push_back(c.r);
    out.push_back(0);
  }
  // The positive height promises the bottom row first, while the image keeps its top row first,
  // hence the backward walk.
  for (int y = image.height - 1; y >= 0; --y) {
    const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    out.insert(out.end(), row, row + image.width);
    out.insert(out.end(), stride - static_cast<std::uint32_t>(image.width), 0);
  }

  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace tw::assetgen
