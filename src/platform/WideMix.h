// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scaler's two inner loops eight pixels at a time, on processors with AVX2 (nearly every
// x86 processor of the last ten years): widening a row and mixing two rows. A full-screen
// frame is about one and a half million pixels, sixty times a second; one at a time that was
// most of the game's work in full screen.
//
// Every mix gives exactly what the one-pixel-at-a-time form gives,
//   (a * (256 - w) + b * w) >> 8  for each byte of a pixel,
// written here as a + floor((b - a) * w / 256), which is the same number.

#include <array>
#include <cstddef>
#include <cstdint>

namespace tw::platform::wide {

constexpr int kBlock = 8;  // screen pixels per step

// Eight screen columns of a widened row: each takes the colours at `base + left[i]` and
// `base + right[i]` of the coloured frame row and mixes them by its weight. The weights are
// kept once per byte, in the order the mixing unpacks a block's bytes into 16-bit lanes.
struct ColumnBlock {
  int base = 0;
  std::array<int32_t, kBlock> left{}, right{};
  std::array<uint16_t, 4 * kBlock> weights{};  // the low bytes' lanes, then the high bytes'
  bool mixes = false;
};

// Whether this processor has AVX2; false on any other kind of processor.
bool Available();

// The weights of `block`'s eight columns in the vector's lane order.
void SetWeights(ColumnBlock& block, const std::array<int, kBlock>& weights);

// Writes `count` blocks of eight pixels to `out` from the coloured frame row `colours`, which
// must hold eight colours from every block's `base` on.
void Widen(const uint32_t* colours, const ColumnBlock* blocks, size_t count, uint32_t* out);

// The next two write a screen row straight to memory, past the caches: the screen's pixels
// are read next by the display server, not by the game, and a full screen of them would only
// push everything else out. Finish() makes them visible before the picture is handed over.

// to[i] = upper[i] mixed with lower[i] by weight / 256, for `count` pixels.
void MixRows(uint32_t* to, const uint32_t* upper, const uint32_t* lower, int weight, int count);

// to[i] = from[i] for `count` pixels.
void CopyRow(uint32_t* to, const uint32_t* from, int count);

void Finish();

}  // namespace tw::platform::wide
