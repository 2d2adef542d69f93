// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "synth.h"

namespace tw::assetgen {

// The looping tune that plays under every screen: lead, bass, pad and drums in A minor,
// a whole number of bars so that its end runs back into its start.
Stereo makeMusic();

}  // namespace tw::assetgen
