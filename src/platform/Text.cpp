#include "platform/Text.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace tw::platform {

// Compares squared distances over red, green and blue, leaving the entry's flags out. For a wanted
// {192, 192, 192}, an entry {200, 192, 192} scores 64 and beats {192, 192, 180} at 144. On a tie
// the lowest index stays, as only a smaller distance replaces it.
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

struct Fonts::Impl {
  using Key = std::tuple<std::string, int, FontStyle>;
  std::map<Key, TTF_Font*> open;

  TTF_Font* Get(std::string_view face, int points, FontStyle style) {
    Key key{std::string(face), points, style};
    if (auto it = open.find(key); it != open.end()) return it->second;
    TTF_Font* font = OpenMatch(std::string(face), points, style);
    open.emplace(std::move(key), font);
    return font;
  }

  // Asks fontconfig for the face; where it has no bold or italic cut, the style is synthesised.
  static TTF_Font* OpenMatch(const std::string& face, int points, FontStyle style) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(face.c_str()));
    const bool bold = style != FontStyle::Regular;
    const bool italic = style == FontStyle::BoldItalic;
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    std::string file;
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN, index = 0;
    if (match) {
      FcChar8* path = nullptr;
      if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        file = reinterpret_cast<const char*>(path);
      }
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      FcPatternGetInteger(match, FC_SLANT, 0, &slant);
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternDestroy(match);
    }
    if (file.empty()) throw std::runtime_error("Police introuvable : " + face);
    TTF_Font* font = TTF_OpenFontIndexDPI(file.c_str(), points, index, 96, 96);
    if (!font) throw std::runtime_error("Police illisible : " + file);
    int synthetic = TTF_STYLE_NORMAL;
    if (bold && weight < FC_WEIGHT_DEMIBOLD) synthetic |= TTF_STYLE_BOLD;
    if (italic && slant == FC_SLANT_ROMAN) synthetic |= TTF_STYLE_ITALIC;
    TTF_SetFontStyle(font, synthetic);
    TTF_SetFontHinting(font, TTF_HINTING_MONO);
    return font;
  }
};

Fonts::Fonts() : impl_(std::make_unique<Impl>()) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    throw std::runtime_error(std::string("SDL_ttf : ") + TTF_GetError());
  }
}

Fonts::~Fonts() {
  for (auto& [key, font] : impl_->open) TTF_CloseFont(font);
  impl_->open.clear();
}

Canvas::Canvas(Surface& target, const PaletteEntries& palette, Fonts& fonts)
    : target_(target), palette_(palette), fonts_(fonts) {}

void Canvas::SetFont(std::string_view face, int points, FontStyle style, Rgb color) {
  font_ = fonts_.impl().Get(face, points, style);
  color_ = NearestColor(palette_, color);
}

void Canvas::TextOut(int x, int y, std::string_view utf8) {
  if (!font_ || utf8.empty() || target_.lost) return;
  const std::string text(utf8);
  SDL_Surface* glyphs = TTF_RenderUTF8_Solid(static_cast<TTF_Font*>(font_), text.c_str(),
                                             SDL_Color{255, 255, 255, 255});
  if (!glyphs) return;
  for (int row = 0; row < glyphs->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target_.height) continue;
    const auto* from = static_cast<const uint8_t*>(glyphs->pixels) + row * glyphs->pitch;
    uint8_t* to = target_.Row(ty);
    for (int col = 0; col < glyphs->w; ++col) {
      const int tx = x + col;
      if (tx >= 0 && tx < target_.width && from[col] != 0) to[tx] = color_;
    }
  }
  SDL_FreeSurface(glyphs);
}

int Canvas::TextWidth(std::string_view utf8) {
  if (!font_ || utf8.empty()) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(static_cast<TTF_Font*>(font_), std::string(utf8).c_str(), &w, &h);
  return w;
}

int Canvas::TextHeight(std::string_view utf8) {
  if (!font_) return 0;
  if (utf8.empty()) return TTF_FontHeight(static_cast<TTF_Font*>(font_));
  int w = 0, h = 0;
  TTF_SizeUTF8(static_cast<TTF_Font*>(font_), std::string(utf8).c_str(), &w, &h);
  return h;
}

}  // namespace tw::platform
