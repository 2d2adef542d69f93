// SPDX-License-Identifier: GPL-3.0-or-later
#include "quantize.h"

#include <algorithm>
#include <array>

namespace tw::assetgen {
namespace {

// Ordered-dither thresholds: each value from 0 to 63 occurs once, with close values set far apart.
constexpr std::array<std::array<int, 8>, 8> kBayer{{{0, 32, 8, 40, 2, 34, 10, 42},
                                                    {48, 16, 56, 24, 50, 18, 58, 26},
                                                    {12, 44, 4, 36, 14, 46, 6, 38},
                                                    {60, 28, 52, 20, 62, 30, 54, 22},
                                                    {3, 35, 11, 43, 1, 33, 9, 41},
                                                    {51, 19, 59, 27, 49, 17, 57, 25},
                                                    {15, 47, 7, 39, 13, 45, 5, 37},
                                                    {63, 31, 55, 23, 61, 29, 53, 21}}};

constexpr int kAlphaThreshold = 128;

}  // namespace

IndexedImage quantize(const Canvas& canvas, ColourMatcher& matcher, QuantizeStyle style, int phaseX,
                      int phaseY) {
  IndexedImage out(canvas.width(), canvas.height());
  // Cairo may hold back drawing, so flush before reading pixels directly.
  canvas.flush();
  for (int y = 0; y < canvas.height(); ++y) {
    for (int x = 0; x < canvas.width(); ++x) {
      const std::uint32_t p = canvas.argb(x, y);
      const int a = static_cast<int>(p >> 24);
      // Past this test alpha is at least 128, so the division below never meets zero.
      if (a < kAlphaThreshold) continue;
      // Centres the threshold to -63..63, then scales it: dither 12 gives -5 to 5, dither 0 gives
      // 0. All three channels share the bias, which shifts brightness more than hue.
      const int bias = (kBayer[(y + phaseY) & 7][(x + phaseX) & 7] * 2 - 63) * style.dither / 128;
      auto channel = [&](int shift) {
        const int premultiplied = static_cast<int>((p >> shift) & 0xFF);
        // Undoes premultiplied alpha: 100 at alpha 128 becomes 199. The clamp matters because the
        // matcher builds its cache index from these values.
        return std::clamp(premultiplied * 255 / a + bias, 0, 255);
      };
      const int r = channel(16), g = channel(8), b = channel(0);
      out.at(x, y) = style.blit == Blit::Keyed ? matcher.opaque(r, g, b) : matcher.any(r, g, b);
    }
  }
  return out;
}

}  // namespace tw::assetgen
