// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/scaling/ScalerKernels.h"

#include <cstring>

#include "platform/video/Colouring.h"

namespace tw::platform {

namespace {

void colourRow(const uint8_t* indices, const ColourTable& colours, int count, uint32_t* out) {
  ColourRow(indices, colours.lookup, count, out);
}

// Mixes are made a byte (one colour of one pixel) at a time in 16 bits, which the compiler
// turns into vector code: 255 * 256 fits, so nothing overflows.
void mixBytes(uint8_t* __restrict a, const uint8_t* __restrict b,
              const uint16_t* __restrict weights, int count) {
  for (int i = 0; i < count; ++i) {
    a[i] = static_cast<uint8_t>((a[i] * (256 - weights[i]) + b[i] * weights[i]) >> 8);
  }
}

// Each screen column's left and right frame pixel side by side, then mixed all at once.
void widen(const uint32_t* __restrict colours, ColumnPlan& columns, uint32_t* __restrict out,
           uint32_t* screen, const RowCopies& copies) {
  const int count = static_cast<int>(columns.firsts.size());
  const int* __restrict firsts = columns.firsts.data();
  uint32_t* __restrict right = columns.right.data();
  for (int i = 0; i < count; ++i) {
    out[i] = colours[firsts[i]];
    right[i] = colours[firsts[i] + 1];
  }
  if (columns.mixes) {
    mixBytes(reinterpret_cast<uint8_t*>(out), reinterpret_cast<const uint8_t*>(right),
             columns.weights.data(), 4 * count);
  }
  const auto bytes = static_cast<size_t>(count) * sizeof(uint32_t);
  if (screen) std::memcpy(screen, out, bytes);
  for (int c = 0; c < copies.count; ++c) std::memcpy(copies.to[c], copies.from, bytes);
}

void mixRows(uint32_t* to, const uint32_t* upper, const uint32_t* lower, int weight, int count) {
  auto* __restrict into = reinterpret_cast<uint8_t*>(to);
  const auto* __restrict a = reinterpret_cast<const uint8_t*>(upper);
  const auto* __restrict b = reinterpret_cast<const uint8_t*>(lower);
  const auto w = static_cast<uint16_t>(weight);
  for (int i = 0; i < 4 * count; ++i) {
    into[i] = static_cast<uint8_t>((a[i] * (256 - w) + b[i] * w) >> 8);
  }
}

void copyRow(uint32_t* to, const uint32_t* from, int count) {
  std::memcpy(to, from, static_cast<size_t>(count) * sizeof(uint32_t));
}

bool always() {
  return true;
}

void nothingToFinish() {}

constexpr ScalerKernels kPortable{"portable", always,  colourRow,      widen,
                                  mixRows,    copyRow, nothingToFinish};

// A block reads the eight frame pixels from its first one on; false when one of its columns
// lies past them.
bool planBlocks(const std::vector<Tap>& columns, std::vector<wide::ColumnBlock>& blocks) {
  const int count = static_cast<int>(columns.size());
  for (int start = 0; start < count; start += wide::kBlock) {
    wide::ColumnBlock block;
    block.base = columns[start].first;
    std::array<int, wide::kBlock> weights{};
    // Columns past the box's edge (the last block's) repeat the block's first pixel.
    for (int i = 0; i < wide::kBlock && start + i < count; ++i) {
      const Tap tap = columns[start + i];
      const int left = tap.first - block.base;
      const int right = tap.weight ? left + 1 : left;
      if (right >= wide::kBlock) return false;
      block.left[i] = static_cast<uint8_t>(left);
      block.right[i] = static_cast<uint8_t>(right);
      weights[i] = tap.weight;
    }
    wide::SetWeights(block, weights);
    blocks.push_back(block);
  }
  return true;
}

}  // namespace

void ColourTable::Set(const std::array<uint32_t, 256>& colours) {
  lookup = colours;
  for (size_t i = 0; i < colours.size(); ++i) {
    for (size_t byte = 0; byte < planes.size(); ++byte) {
      planes[byte][i] = static_cast<uint8_t>(colours[i] >> (8 * byte));
    }
  }
}

ColumnPlan PlanColumns(const std::vector<Tap>& columns) {
  ColumnPlan plan;
  for (const Tap& tap : columns) {
    plan.firsts.push_back(tap.first);
    plan.weights.insert(plan.weights.end(), 4, static_cast<uint16_t>(tap.weight));
    plan.mixes = plan.mixes || tap.weight;
  }
  if (!planBlocks(columns, plan.blocks)) plan.blocks.clear();
  plan.right.assign(columns.size(), 0);
  return plan;
}

const ScalerKernels& PortableKernels() {
  return kPortable;
}

std::span<const ScalerKernels* const> EveryKernelSet() {
  static const std::array<const ScalerKernels*, 3> sets{&Avx512Kernels(), &Avx2Kernels(),
                                                        &PortableKernels()};
  return sets;
}

const ScalerKernels& FastestKernels() {
  // The sets are listed fastest first.
  static const ScalerKernels& fastest = []() -> const ScalerKernels& {
    for (const ScalerKernels* set : EveryKernelSet()) {
      if (set->runsHere()) return *set;
    }
    return PortableKernels();
  }();
  return fastest;
}

}  // namespace tw::platform
