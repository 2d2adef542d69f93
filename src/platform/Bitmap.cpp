#include "platform/Bitmap.h"

#include <SDL.h>

#include <array>
#include <filesystem>
#include <map>

#include "platform/Errors.h"

namespace tw::platform {

namespace {

// Owns the decoded picture for the time of one load.
struct LoadedBmp {
  SDL_Surface* surface = nullptr;
  ~LoadedBmp() {
    if (surface) SDL_FreeSurface(surface);
  }
};

void Open(const std::string& path, LoadedBmp& bmp) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) {
    throw EInOutError("Fichier introuvable : " + path, 2);
  }
  bmp.surface = SDL_LoadBMP(path.c_str());
  if (!bmp.surface) throw EInOutError("Image illisible : " + path, 103);
}

// Converts any decoded picture to display palette indices, row by row.
void CopyPixels(SDL_Surface* picture, Surface& target, const PaletteEntries& display) {
  SDL_Palette* own = picture->format->palette;
  if (picture->format->BitsPerPixel == 8 && own) {
    std::array<uint8_t, 256> map{};
    for (int i = 0; i < own->ncolors && i < 256; ++i) {
      const SDL_Color c = own->colors[i];
      map[i] = NearestColor(display, Rgb{c.r, c.g, c.b});
    }
    SDL_LockSurface(picture);
    for (int y = 0; y < target.height; ++y) {
      const int sy = y * picture->h / target.height;
      const auto* from = static_cast<const uint8_t*>(picture->pixels) + sy * picture->pitch;
      uint8_t* to = target.Row(y);
      for (int x = 0; x < target.width; ++x) to[x] = map[from[x * picture->w / target.width]];
    }
    SDL_UnlockSurface(picture);
    return;
  }
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
  if (!rgb) throw EInOutError("Image illisible", 103);
  std::map<uint32_t, uint8_t> seen;
  SDL_LockSurface(rgb);
  for (int y = 0; y < target.height; ++y) {
    const int sy = y * rgb->h / target.height;
    const auto* from = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rgb->pixels) +
                                                         sy * rgb->pitch);
    uint8_t* to = target.Row(y);
    for (int x = 0; x < target.width; ++x) {
      const uint32_t p = from[x * rgb->w / target.width] & 0xFFFFFF;
      auto it = seen.find(p);
      if (it == seen.end()) {
        const Rgb c{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                    static_cast<uint8_t>(p)};
        it = seen.emplace(p, NearestColor(display, c)).first;
      }
      to[x] = it->second;
    }
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
}

}  // namespace

PaletteEntries LoadPaletteFile(const std::string& path) {
  LoadedBmp bmp;
  Open(path, bmp);
  SDL_Palette* own = bmp.surface->format->palette;
  if (!own) throw EDirectX("Le fichier de palette n'a pas de table de couleurs : " + path);
  PaletteEntries entries{};
  for (int i = 0; i < own->ncolors && i < 256; ++i) {
    entries[i] = {own->colors[i].r, own->colors[i].g, own->colors[i].b, 0};
  }
  return entries;
}

Surface LoadBitmapSurface(const std::string& path, const PaletteEntries& display) {
  LoadedBmp bmp;
  Open(path, bmp);
  Surface surface(bmp.surface->w, bmp.surface->h);
  CopyPixels(bmp.surface, surface, display);
  return surface;
}

void ReloadBitmapSurface(Surface& surface, const std::string& path, const PaletteEntries& display) {
  Restore(surface);
  LoadedBmp bmp;
  Open(path, bmp);
  CopyPixels(bmp.surface, surface, display);
}

}  // namespace tw::platform
