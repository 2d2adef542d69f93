// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "synth.h"

namespace tw::assetgen {

struct NamedSound {
  std::string file;
  Mono samples;
};

// The nine one-shot effects and the two weapon loops, under the file names the game opens.
// The loops repeat whole periods so that they join without a click.
std::vector<NamedSound> makeSoundEffects();

}  // namespace tw::assetgen
