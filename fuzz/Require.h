// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A property that must hold for every input: a broken one stops the run like a crash, so the
// fuzzer keeps the input and the replay test fails on it.

#include <cstdio>
#include <cstdlib>

namespace tw::fuzz {

inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %s\n", what);
  std::abort();
}

}  // namespace tw::fuzz
