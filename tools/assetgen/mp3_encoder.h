// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

namespace tw::assetgen {

// Encodes a WAV file to MP3 with the `lame` command; throws with lame's exit status on failure.
void encodeMp3(const std::filesystem::path& wav, const std::filesystem::path& mp3);

}  // namespace tw::assetgen
