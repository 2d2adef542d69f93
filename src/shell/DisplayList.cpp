// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/DisplayList.h"

namespace tw::shell {

// Stores texts for a step's picture and replays the finished list onto the back buffer. Text keeps
// an offset and a length, not a pointer, so earlier items stay valid when the shared string grows;
// Render gets the characters back through TextOf and draws later items over earlier ones.
void DisplayList::Text(platform::Ink ink, int x, int y, std::string_view text) {
  const auto start = static_cast<uint32_t>(texts_.size());
  texts_.append(text);
  items_.emplace_back(TextItem{ink, x, y, start, static_cast<uint32_t>(text.size())});
}

void Render(const DisplayList& list, DisplayObjects& dd, platform::Fonts& fonts) {
  platform::Surface& back = dd.BackBuffer;
  platform::Canvas canvas(back, dd.SavedPalette, fonts);
  for (const DrawItem& item : list.Items()) {
    if (const auto* blit = std::get_if<BlitItem>(&item)) {
      const platform::Surface& from =
          blit->from == Picture::SpriteSheet ? dd.SpriteSurface : dd.BackgroundSurface;
      platform::BltFast(back, blit->x, blit->y, from, blit->source,
                        platform::kBltWait | (blit->keyed ? platform::kBltSrcColorKey : 0u));
    } else if (const auto* text = std::get_if<TextItem>(&item)) {
      canvas.SetInk(text->ink);
      canvas.TextOut(text->x, text->y, list.TextOf(*text));
    } else if (const auto* outline = std::get_if<OutlineItem>(&item)) {
      const platform::Rect& r = outline->rect;
      const uint8_t c = outline->color;
      platform::FillSurface(back, c, {r.left, r.top, r.right, r.top + 1});
      platform::FillSurface(back, c, {r.left, r.bottom - 1, r.right, r.bottom});
      platform::FillSurface(back, c, {r.left, r.top, r.left + 1, r.bottom});
      platform::FillSurface(back, c, {r.right - 1, r.top, r.right, r.bottom});
    } else if (const auto* fill = std::get_if<FillItem>(&item)) {
      platform::FillSurface(back, fill->color, fill->rect);
    } else {
      platform::FillSurface(back, 0);
    }
  }
}

}  // namespace tw::shell
