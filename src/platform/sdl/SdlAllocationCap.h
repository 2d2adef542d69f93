// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ceiling on what SDL takes while an outside file is decoded. Decoders size their buffers
// from what the file says and grow them as they decode, and a stream decoder queues all it
// decodes before handing it over: a few megabytes of a sound at a low rate can decode to
// gigabytes. Past the ceiling SDL's allocations fail and SDL refuses the file, as it refuses
// any file it cannot decode.

#include <cstddef>

namespace tw::platform {

// While an object of this class lives, SDL's allocations on the thread that made it fail once
// what they hold together, net of what SDL freed meanwhile on that thread, would pass `bytes`.
// SDL's own allocation functions are wrapped on first use; the wrappers forward to them, so blocks
// allocated before stay valid.
class SdlAllocationCap {
 public:
  explicit SdlAllocationCap(size_t bytes);
  ~SdlAllocationCap();
  SdlAllocationCap(const SdlAllocationCap&) = delete;
  SdlAllocationCap& operator=(const SdlAllocationCap&) = delete;
};

}  // namespace tw::platform
