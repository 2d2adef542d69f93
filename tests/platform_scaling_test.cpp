// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling the frame to the screen: the letterbox, the sharp factor, the taps of each screen
// pixel, the scaled pixels themselves, and the mouse landing on the frame pixel shown under it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "platform/scaling/FrameScaler.h"
#include "platform/scaling/ScalerKernels.h"
#include "platform/scaling/Scaling.h"
#include "platform/video/ShownFrame.h"

namespace tw::platform {

// Test names and messages give a set of loops by its name.
void PrintTo(const ScalerKernels* set, std::ostream* out) {
  *out << set->name;
}

namespace {

struct Output {
  int width, height;
  Rect box;
  int factor;
};

const Output kOutputs[] = {
    {800, 600, {0, 0, 800, 600}, 1},       {1024, 768, {0, 0, 1024, 768}, 2},
    {1280, 800, {106, 0, 1173, 800}, 2},   {1600, 1200, {0, 0, 1600, 1200}, 2},
    {1920, 1080, {240, 0, 1680, 1080}, 2}, {3840, 2160, {480, 0, 3360, 2160}, 4},
    {800, 1000, {0, 200, 800, 800}, 1},
};

TEST(Scaling, LetterboxAndSharpFactorOfCommonScreens) {
  for (const Output& o : kOutputs) {
    const Rect box = Letterbox(800, 600, o.width, o.height);
    EXPECT_EQ(box, o.box) << o.width << "x" << o.height;
    EXPECT_EQ(SharpFactor(800, 600, box.Width(), box.Height()), o.factor)
        << o.width << "x" << o.height;
  }
  EXPECT_EQ(SharpFactor(800, 600, 1601, 1200), 3) << "one pixel past a multiple takes the next";
}

// A renderer on a graphics processor: sharp scaling enlarges by the sharp factor and smooths
// the rest of the way, except at an exact multiple (nearest all the way) and in a box smaller
// than the frame (smoothed down, with nothing to enlarge).
TEST(Scaling, GraphicsProcessorStepsOfEachScalingAndBox) {
  struct Case {
    Scaling scaling;
    int boxWidth, boxHeight;
    GpuSteps steps;
  };
  const Case kCases[] = {
      {Scaling::Sharp, 1440, 1080, {2, true}},    {Scaling::Sharp, 1067, 800, {2, true}},
      {Scaling::Sharp, 2880, 2160, {4, true}},    {Scaling::Sharp, 1601, 1200, {3, true}},
      {Scaling::Sharp, 1600, 1200, {1, false}},   {Scaling::Sharp, 800, 600, {1, false}},
      {Scaling::Sharp, 2400, 1800, {1, false}},   {Scaling::Sharp, 640, 480, {1, true}},
      {Scaling::Nearest, 1440, 1080, {1, false}}, {Scaling::Smooth, 1440, 1080, {1, true}},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(GpuStepsFor(c.scaling, 800, 600, c.boxWidth, c.boxHeight), c.steps)
        << c.boxWidth << "x" << c.boxHeight << " scaling " << static_cast<int>(c.scaling);
  }
}

// How much of the screen each frame pixel gets, in screen pixels.
std::vector<double> shares(const std::vector<Tap>& taps, int frameSize) {
  std::vector<double> share(frameSize, 0.0);
  for (const Tap& t : taps) {
    share[t.first] += 1.0 - t.weight / 256.0;
    if (t.weight) share[t.first + 1] += t.weight / 256.0;
  }
  return share;
}

TEST(Scaling, SharpPixelsAreEvenWithEdgesOfAtMostOneScreenPixel) {
  for (const Output& o : kOutputs) {
    for (const auto& [frame, box] :
         {std::pair{800, o.box.Width()}, std::pair{600, o.box.Height()}}) {
      const auto taps = Taps(Scaling::Sharp, frame, box, o.factor);
      ASSERT_EQ(static_cast<int>(taps.size()), box);
      std::vector<int> mixedEdges(frame, 0);
      for (size_t p = 0; p < taps.size(); ++p) {
        ASSERT_TRUE(taps[p].first >= 0 && taps[p].first < frame);
        ASSERT_TRUE(taps[p].weight >= 0 && taps[p].weight < 256);
        if (p > 0) {
          ASSERT_GE(taps[p].first, taps[p - 1].first) << "the picture runs forwards";
        }
        if (taps[p].weight) ++mixedEdges[taps[p].first];
      }
      EXPECT_LE(*std::max_element(mixedEdges.begin(), mixedEdges.end()), 1)
          << "an edge spread over two screen pixels at " << box;
      const double ideal = static_cast<double>(box) / frame;
      const auto share = shares(taps, frame);
      const double worst = std::max(ideal - *std::min_element(share.begin(), share.end()),
                                    *std::max_element(share.begin(), share.end()) - ideal);
      // Large screens (a reduction of 0.9) keep pixels within a few hundredths of a screen
      // pixel; 1280 x 800 (0.67) within a third.
      const bool deepReduction = box * 10 < o.factor * frame * 8;
      EXPECT_LT(worst, deepReduction ? 0.35 : 0.07) << "uneven pixels at " << box;
      if (box % frame == 0) {
        EXPECT_EQ(taps, Taps(Scaling::Nearest, frame, box, o.factor))
            << "an exact multiple is pure nearest";
      }
    }
  }
  const auto nearest = shares(Taps(Scaling::Nearest, 800, 1440, 2), 800);
  EXPECT_EQ(*std::max_element(nearest.begin(), nearest.end()) -
                *std::min_element(nearest.begin(), nearest.end()),
            1.0)
      << "nearest at 1.8x: pixels one and two screen pixels wide";
}

TEST(Scaling, SmoothMixesNeighboursAcrossTheWholePicture) {
  const auto taps = Taps(Scaling::Smooth, 800, 1440, 2);
  const auto mixed = std::count_if(taps.begin(), taps.end(), [](const Tap& t) { return t.weight; });
  EXPECT_GT(mixed, 1200);
  EXPECT_EQ(taps.front(), (Tap{0, 0}));
  EXPECT_EQ(taps.back(), (Tap{799, 0}));
}

// The first taps of a few boxes, worked out by hand: each weight is the distance past
// `first`, in 256ths, rounded to the nearest (never cut down), and one that rounds to 256 is
// the next pixel alone.
TEST(Scaling, ExactTapsOfTheFirstScreenPixels) {
  struct Case {
    Scaling scaling;
    int frame, box, factor, from;
    std::vector<Tap> taps;
  };
  const Case kCases[] = {
      // 1920 x 1080: 42.67 and 99.56 round up.
      {Scaling::Sharp,
       800,
       1440,
       2,
       0,
       {{0, 0}, {0, 43}, {1, 0}, {1, 100}, {2, 0}, {2, 156}, {3, 0}, {3, 213}, {4, 0}, {5, 0}}},
      // 1280 x 800: 191.82 and 63.70 round up.
      {Scaling::Sharp,
       800,
       1067,
       2,
       0,
       {{0, 0}, {0, 192}, {1, 64}, {2, 0}, {3, 0}, {3, 191}, {4, 63}, {5, 0}, {6, 0}, {6, 191}}},
      // 255.84 past pixel 199 is pixel 200 alone.
      {Scaling::Sharp, 800, 801, 2, 199, {{199, 0}, {200, 0}, {200, 255}}},
      {Scaling::Smooth,
       800,
       1440,
       2,
       0,
       {{0, 0},
        {0, 85},
        {0, 228},
        {1, 114},
        {2, 0},
        {2, 142},
        {3, 28},
        {3, 171},
        {4, 57},
        {4, 199}}},
  };
  for (const Case& c : kCases) {
    const auto taps = Taps(c.scaling, c.frame, c.box, c.factor);
    const std::vector<Tap> first(taps.begin() + c.from,
                                 taps.begin() + c.from + static_cast<int>(c.taps.size()));
    EXPECT_EQ(first, c.taps) << c.frame << " to " << c.box << " scaling "
                             << static_cast<int>(c.scaling);
  }
}

// A frame of alternating black and white columns and rows, scaled for 1920 x 1080: the mouse
// on any screen pixel lands on the frame pixel whose colour is the nearer there, which is the
// one that looks to be under it; a point in the bars lands on the nearest edge pixel.
TEST(Scaling, AClickAt1920x1080LandsOnTheFramePixelUnderIt) {
  for (Scaling scaling : {Scaling::Sharp, Scaling::Nearest, Scaling::Smooth}) {
    const Rect box = Letterbox(800, 600, 1920, 1080);
    Surface frame(800, 600);
    for (int y = 0; y < 600; ++y) {
      for (int x = 0; x < 800; ++x) frame.Row(y)[x] = static_cast<uint8_t>((x + y) % 2);
    }
    std::array<uint32_t, 256> lookup{};
    lookup[1] = 0xFFFFFF;
    FrameScaler scaler(scaling, 800, 600, box.Width(), box.Height());
    std::vector<uint32_t> screen(1920 * 1080, 0x123456);
    scaler.Scale(frame, lookup, screen.data() + box.left, 1920 * 4);
    int misses = 0;
    for (int y = 0; y < 1080; ++y) {
      for (int sx = box.left; sx < box.right; ++sx) {
        const int fx = FramePixelUnder(sx - box.left, 800, box.Width());
        const int fy = FramePixelUnder(y - box.top, 600, box.Height());
        const int white = static_cast<int>(screen[y * 1920 + sx] & 0xFF);
        const int clicked = (fx + fy) % 2 ? 255 : 0;
        // A mix of exactly half and half may go either way.
        if (std::abs(white - clicked) > 128) ++misses;
      }
    }
    EXPECT_EQ(misses, 0) << "scaling " << static_cast<int>(scaling);
    EXPECT_EQ(screen[0], 0x123456u) << "the bars are not written";
    EXPECT_EQ(screen[1919], 0x123456u);
  }
  EXPECT_EQ(FramePixelUnder(-240, 800, 1440), 0) << "left bar";
  EXPECT_EQ(FramePixelUnder(1440 + 239, 800, 1440), 799) << "right bar";
  EXPECT_EQ(FramePixelUnder(0, 800, 1440), 0);
  EXPECT_EQ(FramePixelUnder(1439, 800, 1440), 799);
}

// The pad moves the pointer to a frame pixel; a window at least the frame's size reports it
// back as the same pixel (a smaller one shows several frame pixels on one of its own).
TEST(Scaling, ThePointerPutOnAFramePixelIsReadBackAsThatPixel) {
  for (const int boxSize : {800, 1080, 1440, 2160, 2880}) {
    for (int f = 0; f < 800; ++f) {
      ASSERT_EQ(FramePixelUnder(BoxPixelOver(f, 800, boxSize), 800, boxSize), f) << boxSize;
    }
  }
}

TEST(Scaling, ExactMultiplesCopyPixelsAndTheWindowSizeConverts) {
  Surface frame(800, 600);
  for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<uint8_t>(i * 7);
  std::array<uint32_t, 256> lookup{};
  for (int i = 0; i < 256; ++i) lookup[i] = static_cast<uint32_t>(i * 0x010203);
  FrameScaler twice(Scaling::Sharp, 800, 600, 1600, 1200);
  std::vector<uint32_t> big(1600 * 1200);
  twice.Scale(frame, lookup, big.data(), 1600 * 4);
  for (int y = 0; y < 1200; y += 7) {
    for (int x = 0; x < 1600; ++x) {
      ASSERT_EQ(big[y * 1600 + x], lookup[frame.Row(y / 2)[x / 2]]) << x << "," << y;
    }
  }
  FrameScaler same(Scaling::Sharp, 800, 600, 800, 600);
  std::vector<uint32_t> scaled(800 * 600);
  same.Scale(frame, lookup, scaled.data(), 800 * 4);
  for (size_t i = 0; i < scaled.size(); ++i) ASSERT_EQ(scaled[i], lookup[frame.pixels[i]]);
}

// Each set of loops the game has, against each screen pixel worked out from its column's and
// row's taps alone, for boxes of every kind: exact multiples, reductions after an enlargement,
// widths that are not a multiple of eight, boxes smaller than the frame, and every scaling. A
// set this processor cannot run is skipped, and says so.
class ScalerKernelSet : public testing::TestWithParam<const ScalerKernels*> {};

TEST_P(ScalerKernelSet, EveryScreenPixelIsTheMixOfItsTaps) {
  const ScalerKernels& kernels = *GetParam();
  if (!kernels.runsHere())
    GTEST_SKIP() << "this processor cannot run the " << kernels.name << " loops";
  Surface frame(800, 600);
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (uint8_t& pixel : frame.pixels) pixel = static_cast<uint8_t>(next() >> 24);
  std::array<uint32_t, 256> lookup{};
  for (uint32_t& colour : lookup) colour = next() >> 8;
  const auto mixed = [](uint32_t a, uint32_t b, int weight) {
    uint32_t pixel = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      const uint32_t x = a >> shift & 0xFF, y = b >> shift & 0xFF;
      pixel |= ((x * (256 - weight) + y * weight) >> 8) << shift;
    }
    return pixel;
  };
  const std::pair<int, int> kBoxes[] = {{1440, 1080}, {2880, 2160}, {1600, 1200}, {1067, 800},
                                        {1013, 760},  {803, 602},   {640, 480},   {1, 1}};
  for (const auto& [width, height] : kBoxes) {
    for (Scaling scaling : {Scaling::Sharp, Scaling::Nearest, Scaling::Smooth}) {
      const int factor = SharpFactor(800, 600, width, height);
      const auto columns = Taps(scaling, 800, width, factor);
      const auto rows = Taps(scaling, 600, height, factor);
      const auto widened = [&](int y, int x) {
        const uint8_t* row = frame.Row(y);
        const Tap tap = columns[x];
        return mixed(lookup[row[tap.first]], tap.weight ? lookup[row[tap.first + 1]] : 0,
                     tap.weight);
      };
      // Rows on 32-byte boundaries, as a full screen's are, are streamed as they are made;
      // others go another way.
      for (const bool aligned : {false, true}) {
        FrameScaler scaler(scaling, 800, 600, width, height, kernels);
        // At least one pixel of margin on the right, which must stay untouched.
        const int pitch = aligned ? (width + 8) / 8 * 8 : width + 1;
        std::vector<uint32_t> storage(static_cast<size_t>(pitch) * height + 8, 0xABCDEF);
        uint32_t* screen = storage.data();
        while (aligned && reinterpret_cast<uintptr_t>(screen) % 32) ++screen;
        // Twice: rows kept from the first frame must not show in the second.
        for (int round = 0; round < 2; ++round) {
          std::reverse(frame.pixels.begin(), frame.pixels.end());
          scaler.Scale(frame, lookup, screen, pitch * 4);
          int wrong = 0;
          for (int y = 0; y < height; ++y) {
            const Tap tap = rows[y];
            for (int x = 0; x < width; ++x) {
              const uint32_t upper = widened(tap.first, x);
              const uint32_t want =
                  tap.weight ? mixed(upper, widened(tap.first + 1, x), tap.weight) : upper;
              wrong += screen[static_cast<size_t>(y) * pitch + x] != want;
            }
            wrong += screen[static_cast<size_t>(y) * pitch + width] != 0xABCDEF;
          }
          EXPECT_EQ(wrong, 0) << width << "x" << height << " scaling " << static_cast<int>(scaling)
                              << (aligned ? " aligned" : "") << " frame " << round;
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scaling, ScalerKernelSet,
                         testing::ValuesIn(EveryKernelSet().begin(), EveryKernelSet().end()),
                         [](const testing::TestParamInfo<const ScalerKernels*>& set) {
                           return std::string(set.param->name);
                         });

TEST(Scaling, TheFastestLoopsThisProcessorRunsAreChosen) {
  const ScalerKernels& fastest = FastestKernels();
  EXPECT_TRUE(fastest.runsHere());
  // The sets are listed fastest first.
  for (const ScalerKernels* set : EveryKernelSet()) {
    if (set == &fastest) break;
    EXPECT_FALSE(set->runsHere()) << set->name << " runs here and is faster";
  }
}

}  // namespace
}  // namespace tw::platform
