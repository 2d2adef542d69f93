// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "platform/video/Surface.h"

namespace tw::sim {

// Writes an 8-bit frame through its colours as a PNG into a regular file at `path`, created
// when missing: a link, a FIFO (never waited on), a device or a folder there is refused. "" when
// written, else the reason.
std::string WritePng(const std::string& path, const platform::Surface& frame,
                     const platform::PaletteEntries& colors);

}  // namespace tw::sim
