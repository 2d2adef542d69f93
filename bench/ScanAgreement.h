// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The enemy index against the plain scan on the saturated worst case: two games built alike,
// one searching with the game's own index and one with the plain scan, played frame by frame
// and compared in full after every frame. The frames run through the first frame's hits, the
// end of the level inside the shots loop, and the full reset of the last level a second later.

#include <string>

namespace tw::bench {

constexpr int kAgreementFrames = 80;

// Empty when both games stayed identical for `frames` frames; otherwise the frame and the
// first line of the state where they part.
std::string CompareScans(const std::string& dataDir, int frames = kAgreementFrames);

}  // namespace tw::bench
