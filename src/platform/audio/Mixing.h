// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the volumes the game sets combine into what a channel sounds at. Both back ends follow
// this rule, so what the headless one reports is what the real mixer plays.

#include <algorithm>

namespace tw::platform {

constexpr int kFullVolume = 255;
// The two channels that carry the looping streams and never take a sample: the weapon loops
// (superfast and laser) and the music.
constexpr int kEffectStreamChannel = 17;
// The music answers only to its own volume. Every other channel is an effect, the weapon loops
// included, and the effects master volume scales it too.
constexpr int kMusicChannel = 18;

constexpr int HeardVolume(int channel, int channelVolume, int effectsVolume) {
  const int own = std::clamp(channelVolume, 0, kFullVolume);
  if (channel == kMusicChannel) return own;
  return own * std::clamp(effectsVolume, 0, kFullVolume) / kFullVolume;
}

}  // namespace tw::platform
