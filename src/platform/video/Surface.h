// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 8-bit pictures in memory and the two drawing calls every screen uses.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/video/OpaqueRuns.h"

namespace tw::platform {

// Right and bottom are exclusive.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

struct PaletteEntry {
  uint8_t red = 0, green = 0, blue = 0, flags = 0;
  bool operator==(const PaletteEntry&) const = default;
};
using PaletteEntries = std::array<PaletteEntry, 256>;

// The opaque runs of the rectangles drawn from one picture, filed under each rectangle's top
// row: a draw finds its runs by that row and a short scan of the few rectangles starting on it
// (the frames of one animation, side by side), with no hashing on the way.
class RunsByRect {
 public:
  // Null when `r` has no runs here yet.
  const OpaqueRuns* Find(const Rect& r) const;
  // For a rectangle on the picture (its top is not negative); valid until the next Add or Clear.
  const OpaqueRuns& Add(const Rect& r, OpaqueRuns runs);
  void Clear() { byTop_.clear(); }

 private:
  std::vector<std::vector<std::pair<Rect, OpaqueRuns>>> byTop_;
};

struct Surface {
  int width = 0, height = 0;
  std::vector<uint8_t> pixels;  // row-major, one byte per pixel, pitch = width
  std::optional<uint8_t> colorKey;
  // A lost surface refuses every blit until it is restored (its contents are then gone).
  bool lost = false;
  // Where each rectangle drawn from this surface with its colour key has opaque pixels, for
  // the key they were found with: found the first time a rectangle is drawn, forgotten whenever
  // the calls below change the pixels (Restore, and so every reload, among them). Code that
  // writes `pixels` directly does it before the surface is drawn from, or calls ForgetRuns.
  mutable RunsByRect opaqueRuns;
  mutable uint8_t opaqueRunsKey = 0;

  Surface() = default;
  Surface(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, 0) {}
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
  Rect Bounds() const { return {0, 0, width, height}; }
  void ForgetRuns() { opaqueRuns.Clear(); }
};

enum BltFlags : unsigned { kBltWait = 1, kBltSrcColorKey = 2 };

// Copies srcRect of src to (x, y) of dst. There is no clipping: a destination that is not
// wholly inside dst, a source rectangle that is empty or not wholly inside src, or a lost
// surface makes the call fail and draw nothing. With kBltSrcColorKey, source pixels equal to
// the source's colour key are skipped.
// Whether BltFast would draw: the blit's rectangles fit and neither surface is lost.
bool BlitFits(const Surface& dst, int x, int y, const Surface& src, const Rect& srcRect);
bool BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, unsigned flags);

void FillSurface(Surface& surface, uint8_t value);
bool FillSurface(Surface& surface, uint8_t value, const Rect& area);

// Restores a lost surface: usable again, contents cleared.
void Restore(Surface& surface);

}  // namespace tw::platform
