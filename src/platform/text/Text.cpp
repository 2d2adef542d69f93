// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/Text.h"

#include "platform/files/RegularFile.h"
#include "platform/text/FaceLookup.h"
#include "platform/text/TextCache.h"
#include "platform/text/Translate.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cerrno>
#include <map>
#include <new>
#include <stdexcept>
#include <string>
#include <tuple>

namespace tw::platform {

uint8_t NearestColor(const PaletteEntries& palette, Rgb color) {
  int best = 0;
  long bestDistance = -1;
  for (int i = 0; i < 256; ++i) {
    const long dr = palette[i].red - color.red;
    const long dg = palette[i].green - color.green;
    const long db = palette[i].blue - color.blue;
    const long distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  return static_cast<uint8_t>(best);
}

namespace {

// Enough for every text of every screen many times over; a few megabytes at most.
constexpr size_t kTextCacheBudget = 4 << 20;

// SDL_ttf reports SDL's own failed allocations as "Out of memory" and FreeType's as "... out of
// memory": either is the shortage, never a damaged font or a text that cannot be drawn.
void RaiseIfShortOfMemory() {
  const char* said = TTF_GetError();
  if (SDL_strstr(said, "Out of memory") || SDL_strstr(said, "out of memory")) {
    throw std::bad_alloc();
  }
}

}  // namespace

struct Fonts::Open {
  TTF_Font* font;
  DrawnText shown;  // the face, size, style and file; the text's fields unset
};

struct Fonts::Impl {
  using Key = std::tuple<std::string, int, FontStyle>;
  FaceLookup faces;
  std::map<Key, Open> open;
  TextCache texts{kTextCacheBudget};
  std::vector<DrawnText>* drawn = nullptr;

  explicit Impl(std::span<const FaceRow> table) : faces(table) {}

  ~Impl() {
    for (auto& [key, opened] : open) TTF_CloseFont(opened.font);
  }

  TextCache::Entry& Measured(TTF_Font* font, std::string_view text) {
    TextCache::Entry& entry = texts.Get(font, text);
    if (entry.width < 0) {
      const std::string copy(text);
      SDL_ClearError();
      if (TTF_SizeUTF8(font, copy.c_str(), &entry.width, &entry.height) != 0) {
        entry.width = -1;
        RaiseIfShortOfMemory();
        entry.width = 0;
        entry.height = TTF_FontHeight(font);
      }
    }
    return entry;
  }

  TextCache::Entry& Rendered(TTF_Font* font, std::string_view text) {
    TextCache::Entry& entry = Measured(font, text);
    if (entry.rendered) return entry;
    entry.rendered = true;
    const size_t before = entry.mask.size();
    const std::string copy(text);
    SDL_ClearError();
    if (SDL_Surface* glyphs =
            TTF_RenderUTF8_Solid(font, copy.c_str(), SDL_Color{255, 255, 255, 255})) {
      entry.maskWidth = glyphs->w;
      entry.maskHeight = glyphs->h;
      entry.mask.resize(static_cast<size_t>(glyphs->w) * glyphs->h);
      for (int row = 0; row < glyphs->h; ++row) {
        const auto* from = static_cast<const uint8_t*>(glyphs->pixels) + row * glyphs->pitch;
        for (int col = 0; col < glyphs->w; ++col) {
          entry.mask[static_cast<size_t>(row) * glyphs->w + col] = from[col] != 0;
        }
      }
      SDL_FreeSurface(glyphs);
    } else {
      entry.rendered = false;
      RaiseIfShortOfMemory();
      entry.rendered = true;
    }
    texts.Account(entry, before);
    return entry;
  }

  Open& Get(std::string_view face, int points, FontStyle style) {
    Key key{std::string(face), points, style};
    if (auto it = open.find(key); it != open.end()) return it->second;
    const FaceFile found = faces.Find(std::string(face), style);
    if (found.path.empty()) {
      throw std::runtime_error(_("Police introuvable : ") + std::string(face));
    }
    Open opened{OpenFile(found, points, style),
                {std::string(face), points, style, {}, 0, 0, 0, found.path}};
    return open.emplace(std::move(key), std::move(opened)).first->second;
  }

  // Where the file has no bold or italic cut, the style is synthesised.
  static TTF_Font* OpenFile(const FaceFile& found, int points, FontStyle style) {
    errno = 0;
    SDL_ClearError();
    TTF_Font* font = TTF_OpenFontIndexDPI(found.path.c_str(), points, found.index, 96, 96);
    if (!font) {
      RaiseShortage(errno, found.path);
      RaiseIfShortOfMemory();
      throw std::runtime_error(_("Police illisible : ") + found.path);
    }
    int synthetic = TTF_STYLE_NORMAL;
    if (style != FontStyle::Regular && !found.bold) synthetic |= TTF_STYLE_BOLD;
    if (style == FontStyle::BoldItalic && !found.italic) synthetic |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, synthetic);
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    return font;
  }
};

Fonts::Fonts(std::span<const FaceRow> table) {
  SDL_ClearError();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    RaiseIfShortOfMemory();
    throw std::runtime_error(std::string("SDL_ttf : ") + TTF_GetError());
  }
  impl_ = std::make_unique<Impl>(table);
}

Fonts::~Fonts() = default;

void Fonts::RecordDrawnTexts(std::vector<DrawnText>* log) {
  impl_->drawn = log;
}

void ReleaseFontLibraries() {
  if (TTF_WasInit()) TTF_Quit();
  ReleaseFaceLookup();
}

namespace {

// The smallest rectangle that holds every glyph pixel of a rendered text drawn at (x, y).
Rect InkBounds(const TextCache::Entry& text, int x, int y) {
  Rect ink{text.maskWidth, text.maskHeight, 0, 0};
  for (int row = 0; row < text.maskHeight; ++row) {
    for (int col = 0; col < text.maskWidth; ++col) {
      if (!text.mask[static_cast<size_t>(row) * text.maskWidth + col]) continue;
      ink = {std::min(ink.left, col), std::min(ink.top, row), std::max(ink.right, col + 1),
             std::max(ink.bottom, row + 1)};
    }
  }
  if (ink.right <= ink.left) return {};
  return {x + ink.left, y + ink.top, x + ink.right, y + ink.bottom};
}

}  // namespace

Canvas::Canvas(Surface& target, const PaletteEntries& palette, Fonts& fonts)
    : target_(&target), palette_(palette), fonts_(fonts) {}

Canvas::Canvas(const PaletteEntries& palette, Fonts& fonts)
    : target_(nullptr), palette_(palette), fonts_(fonts) {}

void Canvas::SetFont(std::string_view face, int points, FontStyle style, Rgb color) {
  font_ = &fonts_.impl().Get(face, points, style);
  color_ = NearestColor(palette_, color);
}

void Canvas::SetInk(Ink ink) {
  font_ = ink.font;
  color_ = ink.color;
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  if (!font_ || utf8.empty() || !target_ || target_->lost) return;
  Surface& target = *target_;
  const TextCache::Entry& text = fonts_.impl().Rendered(font_->font, utf8);
  if (std::vector<DrawnText>* log = fonts_.impl().drawn) {
    DrawnText drawn = font_->shown;
    drawn.text = utf8;
    drawn.x = x;
    drawn.y = y;
    drawn.width = text.width;
    drawn.ink = InkBounds(text, x, y);
    log->push_back(std::move(drawn));
  }
  // Rows and columns outside the surface are cut off, as text on a window is.
  const int firstRow = std::max(0, -y), lastRow = std::min(text.maskHeight, target.height - y);
  const int firstCol = std::max(0, -x), lastCol = std::min(text.maskWidth, target.width - x);
  for (int row = firstRow; row < lastRow; ++row) {
    const uint8_t* from = text.mask.data() + static_cast<size_t>(row) * text.maskWidth;
    uint8_t* to = target.Row(y + row) + x;
    // A select over the whole row rather than a store per glyph pixel, so that it vectorises.
    const uint8_t color = color_;
    for (int col = firstCol; col < lastCol; ++col) to[col] = from[col] ? color : to[col];
  }
}

int Canvas::TextWidth(std::string_view utf8) {
  if (!font_ || utf8.empty()) return 0;
  return fonts_.impl().Measured(font_->font, utf8).width;
}

int Canvas::TextHeight(std::string_view utf8) {
  if (!font_) return 0;
  if (utf8.empty()) return TTF_FontHeight(font_->font);
  return fonts_.impl().Measured(font_->font, utf8).height;
}

}  // namespace tw::platform
