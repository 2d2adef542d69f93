// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scaler's inner loops, one set for each kind of processor: colouring a frame row, widening
// it to the box's width, mixing two widened rows and copying one. A full-screen frame is about one
// and a half million pixels, sixty times a second, so these loops are most of the game's work in
// full screen. Every set gives exactly the same pixels: each mix is
//   (a * (256 - w) + b * w) >> 8  for each byte of a pixel.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/scaling/Scaling.h"
#include "platform/scaling/WideMix.h"

namespace tw::platform {

// How a coloured frame row becomes a row of the box: each screen column's frame pixels and
// weight, and the same columns eight at a time for the sets that work in blocks.
struct ColumnPlan {
  std::vector<int> firsts;                // each column's left frame pixel
  std::vector<uint16_t> weights;          // each column's weight, once per byte of a pixel
  bool mixes = false;                     // some column mixes two frame pixels
  std::vector<wide::ColumnBlock> blocks;  // empty when a block would lie over more than eight
                                          // frame pixels (a box narrower than the frame)
  std::vector<uint32_t> right;            // room for each column's right-hand frame pixel
};

ColumnPlan PlanColumns(const std::vector<Tap>& columns);

// Screen rows that show one widened row as it is, past the first: the widening of the next frame
// row writes them, so that its own reckoning runs while these stores drain.
struct RowCopies {
  static constexpr int kMost = 4;
  const uint32_t* from = nullptr;
  std::array<uint32_t*, kMost> to{};
  int count = 0;
};

// A frame's 256 colours as they are looked up, 0x00RRGGBB, and as four planes of their bytes
// (blue, green, red, the fourth), for the sets that look up a byte at a time.
struct ColourTable {
  std::array<uint32_t, 256> lookup{};
  alignas(64) std::array<std::array<uint8_t, 256>, 4> planes{};
  void Set(const std::array<uint32_t, 256>& colours);
};

struct ScalerKernels {
  const char* name;
  // Whether this processor has the instructions the set uses.
  bool (*runsHere)();
  // out[i] = colours.lookup[indices[i]] for `count` pixels.
  void (*colourRow)(const uint8_t* indices, const ColourTable& colours, int count, uint32_t* out);
  // Writes the box's row for the coloured frame row `colours`, which holds eight colours past
  // its last pixel (copies of it); `out` has room for whole blocks of eight. Where the screen
  // shows that row as it is, `screen` (else null) takes its pixels too, in the same pass; so do
  // the rows `copies` names, from another row than `out`.
  void (*widen)(const uint32_t* colours, ColumnPlan& columns, uint32_t* out, uint32_t* screen,
                const RowCopies& copies);
  // to[i] = upper[i] mixed with lower[i] by weight / 256, for `count` pixels.
  void (*mixRows)(uint32_t* to, const uint32_t* upper, const uint32_t* lower, int weight,
                  int count);
  // to[i] = from[i] for `count` pixels.
  void (*copyRow)(uint32_t* to, const uint32_t* from, int count);
  // Makes the rows written visible before the picture is handed over.
  void (*finish)();
};

// One pixel at a time (in loops the compiler widens), on any processor.
const ScalerKernels& PortableKernels();
// Eight pixels at a time with AVX2 (nearly every x86 processor of the last ten years); on other
// processors it never runs here.
const ScalerKernels& Avx2Kernels();

// AVX2's set, with the colouring done 64 pixels at a time by AVX-512's byte lookups in two
// registers (VBMI: the processors of the last few years); on other processors it never runs
// here.
const ScalerKernels& Avx512Kernels();

// Every set built into the game, whether this processor runs it or not.
std::span<const ScalerKernels* const> EveryKernelSet();
// The fastest set this processor runs, chosen once.
const ScalerKernels& FastestKernels();

}  // namespace tw::platform
