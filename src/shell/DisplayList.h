// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture a step draws, as a list: each item in the order it goes onto the back buffer,
// which the shell renders once the step is over. Nothing is drawn while the step runs.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/text/Text.h"
#include "platform/video/Surface.h"
#include "shell/Display.h"

namespace tw::shell {

// The whole back buffer in colour 0.
struct ClearItem {};

enum class Picture : uint8_t { SpriteSheet, Background };

// A part of one of the two pictures at (x, y); keyed: the colour key's pixels are skipped.
// A blit that does not fit draws nothing (platform::BltFast).
struct BlitItem {
  Picture from;
  bool keyed;
  platform::Rect source;
  int x, y;
};

// A one-pixel frame just inside `rect`.
struct OutlineItem {
  platform::Rect rect;
  uint8_t color;
};

// `rect` filled with one colour.
struct FillItem {
  platform::Rect rect;
  uint8_t color;
};

// A text with its top-left corner at (x, y); its characters are kept by the list.
struct TextItem {
  platform::Ink ink;
  int x, y;
  uint32_t start, size;
};

using DrawItem = std::variant<ClearItem, BlitItem, OutlineItem, FillItem, TextItem>;

class DisplayList {
 public:
  void Clear() { items_.emplace_back(ClearItem{}); }
  void Blit(Picture from, bool keyed, const platform::Rect& source, int x, int y) {
    items_.emplace_back(BlitItem{from, keyed, source, x, y});
  }
  void Outline(const platform::Rect& rect, uint8_t color) {
    items_.emplace_back(OutlineItem{rect, color});
  }
  void Fill(const platform::Rect& rect, uint8_t color) {
    items_.emplace_back(FillItem{rect, color});
  }
  void Text(platform::Ink ink, int x, int y, std::string_view text);

  std::span<const DrawItem> Items() const { return items_; }
  std::string_view TextOf(const TextItem& item) const {
    return std::string_view(texts_).substr(item.start, item.size);
  }
  bool Empty() const { return items_.empty(); }
  // Empties the list and keeps its room for the next step.
  void Forget() {
    items_.clear();
    texts_.clear();
  }

 private:
  std::vector<DrawItem> items_;
  std::string texts_;  // every text's characters, one after the other
};

// Draws the items onto the back buffer, in order.
void Render(const DisplayList& list, DisplayObjects& dd, platform::Fonts& fonts);

}  // namespace tw::shell
