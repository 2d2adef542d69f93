#include "platform/Surface.h"

#include "platform/KeyedRow.h"

#include <algorithm>
#include <cstring>

namespace tw::platform {

namespace {

// Right and bottom are exclusive, so on a 640-wide surface a right edge of 640 passes and 641
// fails. An empty or reversed rectangle is refused too, so what passes has at least one pixel.
bool Inside(const Rect& r, int width, int height) {
  return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height && r.left < r.right &&
         r.top < r.bottom;
}

}  // namespace

bool BltFast(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect, unsigned flags) {
  if (dst.lost || src.lost) return false;
  if (!Inside(srcRect, src.width, src.height)) return false;
  const Rect dest{x, y, x + srcRect.Width(), y + srcRect.Height()};
  if (!Inside(dest, dst.width, dst.height)) return false;

  const int w = srcRect.Width();
  const bool keyed = (flags & kBltSrcColorKey) && src.colorKey.has_value();
  const uint8_t key = src.colorKey.value_or(0);
  for (int row = 0; row < srcRect.Height(); ++row) {
    const uint8_t* from = src.Row(srcRect.top + row) + srcRect.left;
    uint8_t* to = dst.Row(y + row) + x;
    if (!keyed) {
      std::memcpy(to, from, static_cast<size_t>(w));
      continue;
    }
    CopyKeyedRow(to, from, w, key);
  }
  return true;
}

void FillSurface(Surface& surface, uint8_t value) {
  std::fill(surface.pixels.begin(), surface.pixels.end(), value);
}

bool FillSurface(Surface& surface, uint8_t value, const Rect& area) {
  if (surface.lost || !Inside(area, surface.width, surface.height)) return false;
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(surface.Row(y) + area.left, area.Width(), value);
  }
  return true;
}

void Restore(Surface& surface) {
  // The flag is cleared here because the whole-surface fill neither checks nor changes it.
  surface.lost = false;
  FillSurface(surface, 0);
}

}  // namespace tw::platform
