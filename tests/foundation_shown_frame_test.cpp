// SPDX-License-Identifier: GPL-3.0-or-later
// The frame the window shows: what counts as unchanged, and the conversion to texture pixels
// (sixteen pixels at a time where the processor can, and one at a time).

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/video/Colouring.h"
#include "platform/video/ShownFrame.h"

namespace tw::platform {
namespace {

struct ChangeCase {
  const char* what;
  std::function<void(Surface&, PaletteEntries&)> change;
  bool changed;
};

void PrintTo(const ChangeCase& c, std::ostream* out) {
  *out << c.what;
}

class ShownFrameUpdate : public testing::TestWithParam<ChangeCase> {};

TEST_P(ShownFrameUpdate, ConvertsOnlyWhatDiffers) {
  const ChangeCase& c = GetParam();
  Surface frame(8, 4);
  for (size_t i = 0; i < frame.pixels.size(); ++i) frame.pixels[i] = static_cast<uint8_t>(i);
  PaletteEntries colors{};
  colors[5] = {10, 20, 30, 0};
  ShownFrame shown(8, 4);
  ASSERT_TRUE(shown.Update(frame, colors)) << "the first frame is always new";
  c.change(frame, colors);
  EXPECT_EQ(shown.Update(frame, colors), c.changed) << c.what;
  EXPECT_FALSE(shown.Update(frame, colors)) << c.what << ", presented a second time";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ShownFrameUpdate,
    testing::Values(
        ChangeCase{"nothing", [](Surface&, PaletteEntries&) {}, false},
        ChangeCase{"the first pixel", [](Surface& f, PaletteEntries&) { f.pixels[0] = 99; }, true},
        ChangeCase{"the last pixel", [](Surface& f, PaletteEntries&) { f.pixels.back() = 99; },
                   true},
        ChangeCase{"a colour", [](Surface&, PaletteEntries& p) { p[200].blue = 1; }, true}));

TEST(ShownFrame, ConvertsThroughThePaletteIntoPitchedRows) {
  Surface frame(3, 2);
  frame.pixels = {0, 5, 7, 7, 5, 0};
  PaletteEntries colors{};
  colors[5] = {0x12, 0x34, 0x56, 0};
  colors[7] = {0xff, 0x00, 0x80, 0};
  ShownFrame shown(3, 2);
  shown.Update(frame, colors);
  std::vector<uint32_t> texture(2 * 4, 0xdeadbeef);  // rows of 4 pixels: one left alone
  shown.Convert(texture.data(), 4 * 4);
  EXPECT_EQ(texture, (std::vector<uint32_t>{0, 0x123456, 0xff0080, 0xdeadbeef, 0xff0080, 0x123456,
                                            0, 0xdeadbeef}));
  colors[5] = {1, 2, 3, 0};
  shown.Recolour(colors);
  shown.Convert(texture.data(), 4 * 4);
  EXPECT_EQ(texture[1], 0x010203u);
}

// A palette fade redraws the window only when a colour the frame uses changes: the fade in at
// start runs over a frame still all of index 0.
struct RecolourCase {
  const char* what;
  std::vector<uint8_t> pixels;  // the frame presented before the new colours
  int entry;                    // the palette entry changed, or -1 for none
  bool changed;
};

void PrintTo(const RecolourCase& c, std::ostream* out) {
  *out << c.what;
}

class ShownFrameRecolour : public testing::TestWithParam<RecolourCase> {};

TEST_P(ShownFrameRecolour, TellsWhetherAPixelChangesColour) {
  const RecolourCase& c = GetParam();
  ShownFrame shown(4, 2);
  PaletteEntries colors{};
  // The frame before: its indices learnt by a first recolouring, as during a fade.
  shown.Recolour(colors);
  Surface frame(4, 2);
  frame.pixels = c.pixels;
  shown.Update(frame, colors);
  if (c.entry >= 0) colors[static_cast<size_t>(c.entry)].green = 200;
  EXPECT_EQ(shown.Recolour(colors), c.changed);
  EXPECT_EQ(shown.Colors(), colors) << "the new colours are taken either way";
  EXPECT_FALSE(shown.Recolour(colors)) << "the same colours again";
}

INSTANTIATE_TEST_SUITE_P(
    Fades, ShownFrameRecolour,
    testing::Values(
        RecolourCase{"all black, its colour changes", {0, 0, 0, 0, 0, 0, 0, 0}, 0, true},
        RecolourCase{"all black, another colour changes", {0, 0, 0, 0, 0, 0, 0, 0}, 5, false},
        RecolourCase{"nothing changes", {0, 5, 7, 0, 0, 0, 0, 0}, -1, false},
        RecolourCase{"a colour of the last pixel presented", {0, 0, 0, 0, 0, 0, 0, 9}, 9, true},
        RecolourCase{"a colour no pixel has", {0, 5, 7, 0, 0, 0, 0, 0}, 6, false}));

// Every index, in rows of lengths the unrolled loop ends at differently: the pixel after the
// row's end must stay untouched.
TEST(ColourRow, EveryPixelIsItsIndexsColour) {
  std::array<uint32_t, 256> lookup{};
  for (int i = 0; i < 256; ++i) lookup[i] = static_cast<uint32_t>(i * 0x9E3779B1u) >> 8;
  std::vector<uint8_t> indices(1024 + 3);
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = static_cast<uint8_t>(i * 7 + i / 256);
  for (const int count : {0, 1, 15, 16, 17, 33, 800, 1027}) {
    std::vector<uint32_t> row(static_cast<size_t>(count) + 1, 0xABCDEF);
    ColourRow(indices.data(), lookup, count, row.data());
    int wrong = 0;
    for (int i = 0; i < count; ++i) wrong += row[i] != lookup[indices[i]];
    EXPECT_EQ(wrong, 0) << count;
    EXPECT_EQ(row[count], 0xABCDEFu) << count;
  }
}

}  // namespace
}  // namespace tw::platform
