// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/video/Bitmap.h"

#include <SDL.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <new>

#include "platform/Errors.h"
#include "platform/files/RegularFile.h"
#include "platform/text/Translate.h"

namespace tw::platform {

namespace {

// Owns the decoded picture for the time of one load.
struct LoadedBmp {
  SDL_Surface* surface = nullptr;
  ~LoadedBmp() {
    if (surface) SDL_FreeSurface(surface);
  }
};

// Far above the largest picture the game draws (the 2400 x 600 background, 1.4 million
// pixels), and low enough that loading the largest picture it accepts (2048 x 2048 in 32 bits:
// the file, SDL's picture and its RGB copy, 16 MiB each, and the game's own 4 MiB) keeps the
// game well under 150 MB, while it holds its other pictures and its sounds.
constexpr int64_t kLargestSide = 8192;
constexpr int64_t kMostPixels = int64_t{1} << 22;

// The game's largest picture is 1.4 MB; a file far larger is no picture of ours, and reading
// it whole would only cost memory.
constexpr size_t kLargestPictureFile = 32 * kMiB;

// SDL allocates the whole picture from the sizes in its header before it reads one pixel, so a
// damaged file of a few bytes could ask for gigabytes. A header stating a picture larger than
// the game could use, or more pixel rows than the file holds, is refused before that.
bool SizesFitTheFile(const std::string& bytes) {
  // Fields past the end of a short file read as 0, as they do for SDL.
  std::array<unsigned char, 34> header{};
  for (size_t k = 0; k < header.size() && k < bytes.size(); ++k) header[k] = bytes[k];
  if (header[0] != 'B' || header[1] != 'M') return true;  // SDL refuses it by itself
  auto u16 = [&](int at) { return int64_t{header[at]} | int64_t{header[at + 1]} << 8; };
  auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
  auto i32 = [&](int at) { return int64_t{static_cast<int32_t>(static_cast<uint32_t>(u32(at)))}; };
  const bool core = u32(14) == 12;  // the oldest header: 16-bit sizes, never compressed
  const int64_t width = core ? u16(18) : i32(18);
  const int64_t height = std::abs(core ? u16(20) : i32(22));
  const int64_t bits = u16(core ? 24 : 28);
  const int64_t compression = core ? 0 : u32(30);
  if (width <= 0 || height == 0) return true;  // SDL refuses it with its own message
  if (width > kLargestSide || height > kLargestSide || width * height > kMostPixels) return false;
  constexpr int64_t kRle8 = 1, kRle4 = 2;
  if (compression == kRle8 || compression == kRle4) return true;
  // SDL reads every row with its padding to four bytes, the last one's padding excepted.
  const int64_t rowBytes = (width * bits + 7) / 8;
  const int64_t stride = (width * bits + 31) / 32 * 4;
  return stride * (height - 1) + rowBytes <= static_cast<int64_t>(bytes.size());
}

// The file is read once, as a regular file of bounded size (a FIFO or a device in its place
// would block the game or never end), and decoded from memory.
void Open(const std::string& path, LoadedBmp& bmp) {
  const FileRead file = ReadRegularFile(path, kLargestPictureFile);
  switch (file.error) {
    case 0:
      break;
    case ENOENT:
    case ENOTDIR:
      throw EInOutError(_("Fichier introuvable : ") + path, 2);
    case EACCES:
    case EPERM:
    case EINVAL:
      throw EInOutError(_("Accès au fichier refusé : ") + path, 5);
    case EFBIG:
      throw EInOutError(_("Fichier trop volumineux : ") + path, EFBIG);
    default:
      RaiseShortage(file.error, path);
      throw EInOutError(_("Image illisible : ") + path, 103);
  }
  if (!SizesFitTheFile(file.bytes)) throw EInOutError(_("Image illisible : ") + path, 103);
  SDL_ClearError();
  SDL_RWops* memory = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
  bmp.surface = memory ? SDL_LoadBMP_RW(memory, 1) : nullptr;
  // SDL says "Out of memory" when its allocations fail: the picture may be fine.
  if (!bmp.surface && SDL_strstr(SDL_GetError(), "Out of memory")) throw std::bad_alloc();
  if (!bmp.surface) throw EInOutError(_("Image illisible : ") + path, 103);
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
    // The pictures keep their size but for a file replaced by one of another size, which is
    // stretched: the division per pixel is for that case alone.
    const bool sameWidth = picture->w == target.width;
    for (int y = 0; y < target.height; ++y) {
      const int sy = y * picture->h / target.height;
      const auto* from = static_cast<const uint8_t*>(picture->pixels) + sy * picture->pitch;
      uint8_t* to = target.Row(y);
      if (sameWidth) {
        for (int x = 0; x < target.width; ++x) to[x] = map[from[x]];
      } else {
        for (int x = 0; x < target.width; ++x) to[x] = map[from[x * picture->w / target.width]];
      }
    }
    SDL_UnlockSurface(picture);
    return;
  }
  SDL_ClearError();
  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGB888, 0);
  if (!rgb && SDL_strstr(SDL_GetError(), "Out of memory")) throw std::bad_alloc();
  if (!rgb) throw EInOutError(_("Image illisible"), 103);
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
  if (!own) throw EDirectX(_("Le fichier de palette n'a pas de table de couleurs : ") + path);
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
