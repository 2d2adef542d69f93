// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Repeated runs report their median; the smallest and the largest run show the spread.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace tw::bench {

inline void WithSpread(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)
      ->ComputeStatistics(
          "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
      ->ComputeStatistics("max", [](const std::vector<double>& v) {
        return *std::max_element(v.begin(), v.end());
      });
}

}  // namespace tw::bench
