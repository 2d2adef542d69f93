// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Display.h"

#include <cmath>
#include <filesystem>

#include "platform/Errors.h"
#include "platform/files/Utf8Path.h"
#include "platform/text/Language.h"
#include "platform/video/Bitmap.h"

namespace tw::shell {

namespace {
constexpr const char* kPalettePath = "Images/palette.bmp";
constexpr const char* kSpriteName = "Sprite.bmp";
constexpr const char* kBackgroundPath = "Images/fond3.bmp";

// The sprite sheet carries the buttons' lettering: the one drawn for the game's language, in
// Images/LANG/, else the French one.
std::string SpritePath(const std::string& dataDir) {
  const std::string language = platform::CatalogueLanguage();
  if (!language.empty()) {
    const std::string own = dataDir + "Images/" + language + "/" + kSpriteName;
    std::error_code error;
    if (std::filesystem::is_regular_file(platform::PathOf(own), error)) return own;
  }
  return dataDir + "Images/" + kSpriteName;
}

}  // namespace

void SetEntries(DisplayObjects& dd, platform::Screen& screen,
                const platform::PaletteEntries& entries) {
  dd.Palette = entries;
  screen.Repaint(entries);
}

void FadeScreen(DisplayObjects& dd, platform::Platform& pf, bool fadeIn, int steps) {
  if (steps < 0) return;
  for (int k = 0; k <= steps; ++k) {
    const double f = steps == 0 ? 1.0 : static_cast<double>(k) / steps;
    for (int i = 0; i < 256; ++i) {
      auto channel = [&](uint8_t saved) {
        const int part = static_cast<int>(std::trunc(f * saved));
        return static_cast<uint8_t>(fadeIn ? part : saved - part);
      };
      const auto& s = dd.SavedPalette[i];
      dd.WorkPalette[i] = {channel(s.red), channel(s.green), channel(s.blue), 0};
    }
    SetEntries(dd, pf.screen, dd.WorkPalette);
    pf.clock.Sleep(10);
  }
}

bool OpenDisplay(DisplayObjects& dd, platform::Platform& pf, const std::string& dataDir) {
  if (!pf.screen.Open()) return false;
  dd.DirectDraw = true;
  dd.PrimarySurface = platform::Surface(kScreenWidth, kScreenHeight);
  dd.BackBuffer = platform::Surface(kScreenWidth, kScreenHeight);
  dd.Palette = platform::LoadPaletteFile(dataDir + kPalettePath);
  dd.SpriteSurface = platform::LoadBitmapSurface(SpritePath(dataDir), dd.Palette);
  dd.BackgroundSurface = platform::LoadBitmapSurface(dataDir + kBackgroundPath, dd.Palette);
  platform::SetSourceColorKey(dd.SpriteSurface, dd.Palette, platform::color::Black);
  dd.SavedPalette = dd.Palette;
  dd.WorkPalette = {};
  SetEntries(dd, pf.screen, dd.WorkPalette);
  return true;
}

void RestoreSurfaces(DisplayObjects& dd, const std::string& dataDir) {
  platform::Restore(dd.PrimarySurface);
  platform::Restore(dd.BackBuffer);
  // The colour key survives a reload: only the pixels come back. The game never draws on
  // these two, so one that was not lost still holds its file's pixels and is not read again
  // (the first focus of the window would otherwise read both files a second time at start).
  if (dd.SpriteSurface.lost) {
    platform::ReloadBitmapSurface(dd.SpriteSurface, SpritePath(dataDir), dd.SavedPalette);
  }
  if (dd.BackgroundSurface.lost) {
    platform::ReloadBitmapSurface(dd.BackgroundSurface, dataDir + kBackgroundPath, dd.SavedPalette);
  }
}

FlipResult Flip(DisplayObjects& dd, platform::Screen& screen) {
  if (dd.PrimarySurface.lost || dd.BackBuffer.lost) return FlipResult::SurfaceLost;
  std::swap(dd.PrimarySurface, dd.BackBuffer);
  screen.Present(dd.PrimarySurface, dd.Palette);
  return FlipResult::Shown;
}

void LoseSurfaces(DisplayObjects& dd) {
  dd.PrimarySurface.lost = true;
  dd.BackBuffer.lost = true;
  dd.SpriteSurface.lost = true;
  dd.BackgroundSurface.lost = true;
}

}  // namespace tw::shell
