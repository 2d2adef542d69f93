// SPDX-License-Identifier: GPL-3.0-or-later
#include "data_files.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

namespace tw::assetgen::test {
namespace {

// Decodes BMP and WAV files from their raw bytes and throws std::runtime_error on whatever it does
// not accept. Both readers load the whole file, check its tags, then pick fields at the formats'
// offsets. Numbers go through le(), which throws past the end, while tagAt() just answers false
// there. Pixel data is checked against the file's length before it is copied.
std::uint32_t le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
  if (at + bytes > b.size()) throw std::runtime_error("file too short");
  std::uint32_t v = 0;
  // Starts at the last byte, the highest: bytes 58 02 (hex) give 0x02, then 0x0258, which is 600.
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + i];
  return v;
}

bool tagAt(const std::vector<std::uint8_t>& b, std::size_t at, std::string_view tag) {
  return at + tag.size() <= b.size() &&
         std::equal(tag.begin(), tag.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

Bitmap readBitmap(const std::filesystem::path& path) {
  const auto b = readBytes(path);
  if (!tagAt(b, 0, "BM")) throw std::runtime_error("not a BMP: " + path.string());
  const std::uint32_t offset = le(b, 10, 4);
  // In order: a 40-byte info header, one plane, 8 bits a pixel, no compression, 256 colours. A
  // colour count of 0, which the format also allows for a full palette, is refused.
  if (le(b, 14, 4) != 40 || le(b, 26, 2) != 1 || le(b, 28, 2) != 8 || le(b, 30, 4) != 0 ||
      le(b, 46, 4) != 256) {
    throw std::runtime_error("not an uncompressed 8-bit BMP with 256 colours: " + path.string());
  }
  Bitmap bmp;
  bmp.width = static_cast<int>(le(b, 18, 4));
  // Read as signed: a negative height marks rows stored from the top down, which are refused.
  const auto rawHeight = static_cast<std::int32_t>(le(b, 22, 4));
  if (rawHeight <= 0) throw std::runtime_error("expected bottom-up rows");
  bmp.height = rawHeight;
  for (int i = 0; i < 256; ++i) {
    // The palette follows the 14-byte file header and the 40-byte info header. Each entry has 4
    // bytes: blue, green, red and one unused, hence the reversed offsets.
    const std::size_t e = 54 + 4 * static_cast<std::size_t>(i);
    bmp.palette[i] = {static_cast<std::uint8_t>(le(b, e + 2, 1)),
                      static_cast<std::uint8_t>(le(b, e + 1, 1)),
                      static_cast<std::uint8_t>(le(b, e, 1))};
  }
  // Rows in the file are padded to a multiple of 4 bytes: a width of 1282 takes 1284.
  const std::size_t stride = (static_cast<std::size_t>(bmp.width) + 3) & ~std::size_t{3};
  if (offset + stride * bmp.height > b.size()) throw std::runtime_error("pixel data cut short");
  bmp.pixels.resize(static_cast<std::size_t>(bmp.width) * bmp.height);
  for (int y = 0; y < bmp.height; ++y) {
    // The file's first row is the picture's bottom one: with 600 rows, y = 0 is read from row 599.
    const std::size_t row = offset + stride * static_cast<std::size_t>(bmp.height - 1 - y);
    std::copy_n(b.begin() + static_cast<std::ptrdiff_t>(row), bmp.width,
                bmp.pixels.begin() + static_cast<std::ptrdiff_t>(y) * bmp.width);
  }
  return bmp;
}

Wave readWave(const std::filesystem::path& path) {
  const auto b = readBytes(path);
  if (!tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) {
    throw std::runtime_error("not a RIFF WAVE file: " + path.string());
  }
  Wave w;
  // The first chunk follows "RIFF", the 4-byte size and "WAVE". Each chunk has an 8-byte header,
  // its tag and its size.
  std::size_t at = 12;
  while (at + 8 <= b.size()) {
    const std::uint32_t size = le(b, at + 4, 4);
    if (tagAt(b, at, "fmt ")) {
      if (le(b, at + 8, 2) != 1) throw std::runtime_error("not PCM: " + path.string());
      w.channels = static_cast<int>(le(b, at + 10, 2));
      w.sampleRate = static_cast<int>(le(b, at + 12, 4));
      w.bitsPerSample = static_cast<int>(le(b, at + 22, 2));
    } else if (tagAt(b, at, "data")) {
      // The bit depth is still 0 if no "fmt " chunk came first, so such a file is refused here
      // too.
      if (w.bitsPerSample != 16) throw std::runtime_error("expected 16-bit samples");
      if (at + 8 + size > b.size()) throw std::runtime_error("data chunk cut short");
      w.samples.resize(size / 2);
      for (std::size_t i = 0; i < w.samples.size(); ++i) {
        w.samples[i] = static_cast<std::int16_t>(le(b, at + 8 + 2 * i, 2));
      }
      return w;
    }
    // Chunks start at even offsets, so an odd size has a padding byte: a chunk of 5 bytes moves on
    // by 8 + 5 + 1 = 14.
    at += 8 + size + (size & 1);
  }
  throw std::runtime_error("no data chunk: " + path.string());
}

}  // namespace tw::assetgen::test
