// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Read_key.h"

#include <string_view>

#include "persist/TextFile.h"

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

bool CountsAsDown(const TypedTexts& texts, platform::Input& input, uint32_t now, int key) {
  if (!input.KeyDown(key)) return false;
  const auto last = texts.yields.find(key);
  if (last == texts.yields.end()) return true;
  const bool heldSinceItYielded = last->second.press == input.KeyPresses(key);
  return !heldSinceItYielded || now - last->second.at >= kRepeatDelay;
}

// The keys that yield a character, in the order they are tested.
int KeyOf(char typed) {
  namespace vk = platform::vk;
  if (typed >= 'a' && typed <= 'z') return vk::Letter(static_cast<char>(typed - 'a' + 'A'));
  if (typed >= '0' && typed <= '9') return vk::Numpad0 + (typed - '0');
  return vk::Space;
}
constexpr char kTypedOrder[] = "abcdefghijklmnopqrstuvwxyz0123456789 ";

}  // namespace

std::string ReadTypedKey(TypedTexts& texts, platform::Input& input, platform::Clock& clock) {
  namespace vk = platform::vk;
  const uint32_t now = clock.Now();
  for (const char typed : std::string_view(kTypedOrder)) {
    const int key = KeyOf(typed);
    if (!CountsAsDown(texts, input, now, key)) continue;
    // A repeat keeps the time of its press's first yield, so it goes on once per pause.
    const uint32_t press = input.KeyPresses(key);
    const auto [last, first] = texts.yields.try_emplace(key, KeyYield{press, now});
    if (!first && last->second.press != press) last->second = {press, now};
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
  texts.PlayerName.resize(Utf8Prefix(texts.PlayerName, kNameLimit).size());
}

}  // namespace tw::persist
