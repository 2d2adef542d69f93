// SPDX-License-Identifier: GPL-3.0-or-later
// Picture and palette files as the display start-up and the surface restore read them: any
// bytes give a picture of the size the file states, or one of the loader's own errors.

#include "Require.h"
#include "ScratchFile.h"
#include "platform/Errors.h"
#include "platform/video/Bitmap.h"

namespace {

// A grey ramp stands in for the display palette when the file's own table is unusable.
tw::platform::PaletteEntries GreyRamp() {
  tw::platform::PaletteEntries ramp{};
  for (size_t i = 0; i < ramp.size(); ++i) {
    const auto level = static_cast<uint8_t>(i);
    ramp[i] = {level, level, level, 0};
  }
  return ramp;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace tw::platform;
  static const tw::fuzz::ScratchFile scratch("palette.bmp");
  scratch.Write(data, size);

  PaletteEntries display = GreyRamp();
  try {
    display = LoadPaletteFile(scratch.Path());
  } catch (const tw::EInOutError&) {
    return 0;  // not a picture at all: no palette and no surface from it either
  } catch (const tw::EDirectX&) {
    // a picture without a colour table: it may still load as a surface
  }

  try {
    const Surface picture = LoadBitmapSurface(scratch.Path(), display);
    tw::fuzz::Require(
        picture.width > 0 && picture.height > 0 &&
            picture.pixels.size() == static_cast<size_t>(picture.width) * picture.height,
        "a loaded picture has pixels for its whole size");
    // After a surface loss the picture is copied again onto a surface of another size.
    Surface restored(7, 5);
    ReloadBitmapSurface(restored, scratch.Path(), display);
    tw::fuzz::Require(restored.width == 7 && restored.height == 5 && !restored.lost,
                      "a restored surface keeps its size");
  } catch (const tw::EInOutError&) {
    // the loader's "Image illisible"
  }
  return 0;
}
