// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/TextCache.h"

namespace tw::platform {

TextCache::Entry& TextCache::Get(const void* font, std::string_view text) {
  // The key is built in a buffer kept from call to call: a text found costs no allocation.
  lookup_.assign(reinterpret_cast<const char*>(&font), sizeof(font));
  lookup_.append(text);
  if (auto it = index_.find(lookup_); it != index_.end()) {
    order_.splice(order_.begin(), order_, it->second);
    return it->second->entry;
  }
  order_.push_front(Node{lookup_, {}});
  Node& node = order_.front();
  index_.emplace(std::string_view(node.key), order_.begin());
  bytes_ += Cost(node.key, node.entry);
  EvictBeyond(budget_, &node);
  return node.entry;
}

void TextCache::Account(const Entry& entry, size_t before) {
  bytes_ += entry.mask.size();
  bytes_ -= before;
  EvictBeyond(budget_, &order_.front());
}

void TextCache::EvictBeyond(size_t budget, const Node* keep) {
  while (bytes_ > budget && !order_.empty() && &order_.back() != keep) {
    const Node& victim = order_.back();
    bytes_ -= Cost(victim.key, victim.entry);
    index_.erase(std::string_view(victim.key));
    order_.pop_back();
  }
}

}  // namespace tw::platform
