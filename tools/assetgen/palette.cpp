// SPDX-License-Identifier: GPL-3.0-or-later
#include "palette.h"

#include <cstddef>
#include <stdexcept>

namespace tw::assetgen {
namespace {

// A ramp spreads `count` entries evenly along a path of colour stops.
struct Ramp {
  int count;
  int stopCount;
  std::array<Rgb, 5> stops;
};

// Every ramp starts above pure black so that no entry but index 0 can serve as the key.
constexpr std::array<Ramp, 16> kRamps{{
    // Neutral greys, also the outline darks.
    {16, 3, {{{12, 12, 20}, {100, 102, 110}, {240, 242, 248}}}},
    // Water from the abyss to the sunlit surface.
    {40, 5, {{{4, 8, 26}, {8, 32, 74}, {20, 82, 142}, {62, 152, 204}, {176, 228, 246}}}},
    // Greenish lagoon water and glass.
    {16, 3, {{{6, 30, 40}, {30, 120, 130}, {130, 215, 205}}}},
    // Seaweed.
    {16, 4, {{{8, 30, 14}, {30, 92, 32}, {110, 172, 62}, {196, 226, 126}}}},
    // Sand.
    {16, 3, {{{62, 46, 26}, {152, 122, 72}, {238, 218, 164}}}},
    // Rock.
    {12, 3, {{{26, 22, 32}, {82, 72, 78}, {156, 146, 136}}}},
    // Coral and flesh.
    {16, 4, {{{72, 16, 26}, {200, 62, 72}, {250, 142, 122}, {255, 214, 196}}}},
    // Metal: hulls, rims, rivets.
    {20, 4, {{{20, 26, 36}, {70, 86, 102}, {150, 166, 182}, {226, 236, 246}}}},
    // Gold and brass.
    {16, 4, {{{62, 36, 6}, {172, 112, 22}, {242, 202, 62}, {255, 246, 172}}}},
    // Fire, from embers to the white flash.
    {20, 5, {{{82, 12, 2}, {202, 42, 4}, {255, 142, 8}, {255, 230, 122}, {255, 255, 222}}}},
    // Octopus purple.
    {14, 4, {{{32, 10, 38}, {112, 40, 122}, {202, 110, 202}, {242, 192, 242}}}},
    // Turtle olive and shell brown.
    {12, 3, {{{32, 36, 16}, {92, 100, 42}, {172, 172, 92}}}},
    // Cyan glow: air, shields, lasers.
    {8, 3, {{{0, 60, 92}, {0, 182, 232}, {152, 242, 255}}}},
    // Boss violet-blue.
    {10, 3, {{{16, 10, 42}, {62, 42, 122}, {142, 122, 222}}}},
    // Crimson: health, eyes, warning lights.
    {8, 3, {{{92, 2, 12}, {222, 22, 32}, {255, 122, 122}}}},
    // Glowing greens.
    {8, 3, {{{20, 92, 22}, {60, 200, 60}, {152, 255, 152}}}},
}};

Rgb alongRamp(const Ramp& ramp, int i) {
  const double pos =
      ramp.count == 1 ? 0.0 : static_cast<double>(i) * (ramp.stopCount - 1) / (ramp.count - 1);
  const int seg = pos >= ramp.stopCount - 1 ? ramp.stopCount - 2 : static_cast<int>(pos);
  return mix(ramp.stops[seg], ramp.stops[seg + 1], pos - seg);
}

int distance(Rgb a, int r, int g, int b) {
  // Weighted so that greens, which the eye separates best, count most.
  const int dr = a.r - r, dg = a.g - g, db = a.b - b;
  return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

constexpr int kCacheBits = 6;
constexpr int kCacheSide = 1 << kCacheBits;
constexpr int kCacheShift = 8 - kCacheBits;

}  // namespace

Palette makeGamePalette() {
  Palette palette{};
  std::size_t n = 0;
  for (Rgb c : kTextColours) palette[n++] = c;
  for (const Ramp& ramp : kRamps) {
    for (int i = 0; i < ramp.count; ++i) palette[n++] = alongRamp(ramp, i);
  }
  if (n != palette.size()) throw std::logic_error("palette ramps do not add up to 256 colours");
  return palette;
}

ColourMatcher::ColourMatcher(const Palette& palette)
    : palette_(palette), cache_(kCacheSide * kCacheSide * kCacheSide, -1) {}

std::uint8_t ColourMatcher::opaque(int r, int g, int b) {
  const int key = ((r >> kCacheShift) << (2 * kCacheBits)) | ((g >> kCacheShift) << kCacheBits) |
                  (b >> kCacheShift);
  std::int16_t& slot = cache_[key];
  if (slot < 0) {
    // Match the centre of the cache cell so the answer does not depend on which colour came first.
    const int half = 1 << (kCacheShift - 1);
    const int cr = ((r >> kCacheShift) << kCacheShift) + half;
    const int cg = ((g >> kCacheShift) << kCacheShift) + half;
    const int cb = ((b >> kCacheShift) << kCacheShift) + half;
    int best = 1;
    int bestDistance = distance(palette_[1], cr, cg, cb);
    for (int i = 2; i < static_cast<int>(palette_.size()); ++i) {
      const int d = distance(palette_[i], cr, cg, cb);
      if (d < bestDistance) {
        best = i;
        bestDistance = d;
      }
    }
    slot = static_cast<std::int16_t>(best);
  }
  return static_cast<std::uint8_t>(slot);
}

std::uint8_t ColourMatcher::any(int r, int g, int b) {
  const std::uint8_t nonBlack = opaque(r, g, b);
  return distance(palette_[kKeyIndex], r, g, b) < distance(palette_[nonBlack], r, g, b) ? kKeyIndex
                                                                                        : nonBlack;
}

}  // namespace tw::assetgen
