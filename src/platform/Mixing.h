// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the volumes the game sets combine into what a channel sounds at. Both back ends follow
// this rule, so what the headless one reports is what the real mixer plays.

#include <algorithm>

namespace tw::platform {

constexpr int kFullVolume = 255;
// The music plays here and answers only to its own volume. Every other channel is an effect,
// the weapon loops of channel 17 included, and the effects master volume scales it too.
constexpr int kMusicOnlyChannel = 18;

constexpr int HeardVolume(int channel, int channelVolume, int effectsVolume) {
  const int own = std::clamp(channelVolume, 0, kFullVolume);
  if (channel == kMusicOnlyChannel) return own;
  return own * std::clamp(effectsVolume, 0, kFullVolume) / kFullVolume;
}

}  // namespace tw::platform
