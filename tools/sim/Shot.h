// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/Surface.h"

namespace tw::sim {

// Writes an 8-bit frame through its colours as a PNG. False when the file cannot be written.
bool WritePng(const std::string& path, const platform::Surface& frame,
              const platform::PaletteEntries& colors);

}  // namespace tw::sim
