// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Rendered texts kept between frames: the same text in the same font is measured and drawn
// from memory instead of being rendered anew every frame. Bounded: the least recently used
// texts go first when the budget is exceeded.

#include <cstdint>
#include <list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tw::platform {

class TextCache {
 public:
  struct Entry {
    int width = -1, height = -1;  // the measured size; -1 until measured
    bool rendered = false;
    int maskWidth = 0, maskHeight = 0;
    std::vector<uint8_t> mask;  // 1 where a glyph pixel is set
  };

  explicit TextCache(size_t budgetBytes) : budget_(budgetBytes) {}

  // The entry of a text in a font, made empty when absent. It stays valid until the next call.
  Entry& Get(const void* font, std::string_view text);
  // Call after filling an entry's mask, so that its size counts against the budget.
  void Account(const Entry& entry, size_t before);

  size_t Bytes() const { return bytes_; }
  size_t Count() const { return index_.size(); }

 private:
  struct Node {
    std::string key;
    Entry entry;
  };
  static size_t Cost(const std::string& key, const Entry& entry) {
    return key.size() + entry.mask.size() + 64;
  }
  void EvictBeyond(size_t budget, const Node* keep);

  size_t budget_;
  size_t bytes_ = 0;
  std::list<Node> order_;  // most recently used first
  std::unordered_map<std::string_view, std::list<Node>::iterator> index_;
  std::string lookup_;
};

}  // namespace tw::platform
