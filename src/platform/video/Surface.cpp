// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video/Surface.h"

#include "platform/video/KeyedRows.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace tw::platform {

namespace {

bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right &&
         r.top < r.bottom;
}

// The runs of srcRect, found on its first keyed draw.
const OpaqueRuns& runsOf(const Surface& src, const Rect& srcRect, uint8_t key) {
  if (src.opaqueRunsKey != key) {
    src.opaqueRuns.Clear();
    src.opaqueRunsKey = key;
  }
  if (const OpaqueRuns* found = src.opaqueRuns.Find(srcRect)) return *found;
  const uint8_t* from = src.Row(srcRect.top) + srcRect.left;
  return src.opaqueRuns.Add(
      srcRect, FindOpaqueRuns(from, src.width, srcRect.Width(), srcRect.Height(), key));
}

}  // namespace

const OpaqueRuns* RunsByRect::Find(const Rect& r) const {
  if (r.top < 0 || static_cast<size_t>(r.top) >= byTop_.size()) return nullptr;
  for (const auto& [rect, runs] : byTop_[r.top]) {
    if (rect == r) return &runs;
  }
  return nullptr;
}

const OpaqueRuns& RunsByRect::Add(const Rect& r, OpaqueRuns runs) {
  if (static_cast<size_t>(r.top) >= byTop_.size()) byTop_.resize(r.top + 1);
  return byTop_[r.top].emplace_back(r, std::move(runs)).second;
}

bool BlitFits(const Surface& dst, int x, int y, const Surface& src, const Rect& srcRect) {
  if (dst.lost || src.lost) return false;
  if (!Inside(srcRect, src.width, src.height)) return false;
  const Rect dest{x, y, x + srcRect.Width(), y + srcRect.Height()};
  return Inside(dest, dst.width, dst.height);
}

bool BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, unsigned flags) {
  if (!BlitFits(dst, x, y, src, srcRect)) return false;

  const int w = srcRect.Width();
  const uint8_t* from = src.Row(srcRect.top) + srcRect.left;
  uint8_t* to = dst.Row(y) + x;
  dst.ForgetRuns();
  if ((flags & kBltSrcColorKey) && src.colorKey.has_value()) {
    const uint8_t key = *src.colorKey;
    if (w <= kMaxRunsSize && srcRect.Height() <= kMaxRunsSize) {
      CopyOpaqueRuns(to, dst.width, from, src.width, runsOf(src, srcRect, key), key);
    } else {
      CopyKeyedRows(to, dst.width, from, src.width, w, srcRect.Height(), key);
    }
    return true;
  }
  for (int row = 0; row < srcRect.Height(); ++row, to += dst.width, from += src.width) {
    std::memcpy(to, from, static_cast<size_t>(w));
  }
  return true;
}

void FillSurface(Surface& surface, uint8_t value) {
  surface.ForgetRuns();
  std::fill(surface.pixels.begin(), surface.pixels.end(), value);
}

bool FillSurface(Surface& surface, uint8_t value, const Rect& area) {
  if (surface.lost || !Inside(area, surface.width, surface.height)) return false;
  surface.ForgetRuns();
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(surface.Row(y) + area.left, area.Width(), value);
  }
  return true;
}

void Restore(Surface& surface) {
  surface.lost = false;
  FillSurface(surface, 0);
}

}  // namespace tw::platform
