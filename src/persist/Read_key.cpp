// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Read_key.h"

namespace tw::persist {

namespace {

constexpr uint32_t kKeyPause = 100;
constexpr size_t kNameLimit = 16;

// Removes the last character, keeping UTF-8 sequences whole.
void RemoveLast(std::string& text) {
  if (text.empty()) return;
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.erase(end);
}

}  // namespace

std::string ReadTypedKey(TypedTexts& texts, platform::Input& input, platform::Clock& clock) {
  namespace vk = platform::vk;
  char typed = 0;
  for (char c = 'A'; c <= 'Z' && !typed; ++c) {
    if (input.KeyDown(vk::Letter(c))) typed = static_cast<char>(c - 'A' + 'a');
  }
  for (int d = 0; d <= 9 && !typed; ++d) {
    if (input.KeyDown(vk::Numpad0 + d)) typed = static_cast<char>('0' + d);
  }
  if (!typed && input.KeyDown(vk::Space)) typed = ' ';
  if (typed) {
    clock.Sleep(kKeyPause);
    return {typed};
  }
  if (input.KeyDown(vk::Back)) {
    RemoveLast(texts.CodeEntryActive ? texts.ShopCodeText : texts.PlayerName);
    clock.Sleep(kKeyPause);
  }
  return {};
}

void CapPlayerName(TypedTexts& texts) {
  // Counted in characters: a name read back from a file may hold accented letters.
  size_t characters = 0;
  for (size_t i = 0; i < texts.PlayerName.size(); ++i) {
    if ((static_cast<unsigned char>(texts.PlayerName[i]) & 0xC0) == 0x80) continue;
    if (++characters > kNameLimit) {
      texts.PlayerName.erase(i);
      return;
    }
  }
}

}  // namespace tw::persist
