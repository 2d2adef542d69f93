// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian fields of the BMP and WAV headers.

#include <cstdint>
#include <vector>

namespace tw::assetgen {

inline void put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}

inline void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

}  // namespace tw::assetgen
