// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

#include "synth.h"

namespace tw::assetgen {

// 16-bit PCM RIFF files at 44100 Hz.
void writeWav(const std::filesystem::path& path, const Mono& sound);
void writeWav(const std::filesystem::path& path, const Stereo& sound);

}  // namespace tw::assetgen
