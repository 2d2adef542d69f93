// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/SheetMap.h"

namespace tw::assetgen::test {

namespace sheet = shell::sheet;

struct Box {
  int l, t, r, b;  // right and bottom exclusive
  constexpr Box(int left, int top, int right, int bottom) : l(left), t(top), r(right), b(bottom) {}
  // A region of the game's sheet map.
  constexpr Box(const platform::Rect& rect) : Box(rect.left, rect.top, rect.right, rect.bottom) {}
  bool Holds(int x, int y) const { return x >= l && x < r && y >= t && y < b; }
};

inline const std::filesystem::path kDataDir{TW_DATA_DIR};

std::vector<std::uint8_t> readBytes(const std::filesystem::path& path);

// An 8-bit BMP as the game sees it, decoded independently of the generator's writer.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::array<std::array<std::uint8_t, 3>, 256> palette{};  // r, g, b
  std::vector<std::uint8_t> pixels;                        // top row first
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Throws std::runtime_error unless the file is an uncompressed 8-bit BMP with 256 colours.
Bitmap readBitmap(const std::filesystem::path& path);

struct Wave {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> samples;  // interleaved
  double seconds() const { return static_cast<double>(samples.size()) / channels / sampleRate; }
};

// Throws std::runtime_error unless the file is a RIFF PCM WAV.
Wave readWave(const std::filesystem::path& path);

}  // namespace tw::assetgen::test
