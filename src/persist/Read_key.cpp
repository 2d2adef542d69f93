// SPDX-License-Identifier: GPL-3.0-or-later
#include "persist/Read_key.h"

#include <string_view>

#include "persist/TextFile.h"

namespace tw::persist {

namespace {

constexpr size_t kNameLimit = 16;

// Removes the last character, keeping UTF-8 sequences whole.
void RemoveLast(std::string& text) {
  if (text.empty()) return;
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.erase(end);
}

bool HeldSinceOpen(const TypedTexts& texts, const platform::KeyReading& key, int virtualKey) {
  const auto open = texts.heldAtOpen.find(virtualKey);
  return open != texts.heldAtOpen.end() && open->second == key.presses;
}

bool CountsAsDown(const TypedTexts& texts, const platform::KeyReading& key, uint32_t now,
                  int virtualKey) {
  if (!key.held || HeldSinceOpen(texts, key, virtualKey)) return false;
  const auto last = texts.yields.find(virtualKey);
  if (last == texts.yields.end()) return true;
  const bool heldSinceItYielded = last->second.press == key.presses;
  return !heldSinceItYielded || now - last->second.at >= kRepeatDelay;
}

// The keys that yield a character, in the order they are tested.
int KeyOf(char typed) {
  namespace vk = platform::vk;
  if (typed >= 'a' && typed <= 'z') return vk::Letter(static_cast<char>(typed - 'a' + 'A'));
  if (typed >= '0' && typed <= '9') return vk::Numpad0 + (typed - '0');
  return vk::Space;
}

}  // namespace

bool KeyYields(TypedTexts& texts, const platform::KeyReadings& keys, int virtualKey, uint32_t now) {
  const platform::KeyReading& reading = keys[static_cast<size_t>(virtualKey)];
  if (!CountsAsDown(texts, reading, now, virtualKey)) return false;
  // A repeat keeps the time of its press's first yield, so it goes on once per pause.
  const uint32_t press = reading.presses;
  const auto [last, first] = texts.yields.try_emplace(virtualKey, KeyYield{press, now});
  if (!first && last->second.press != press) last->second = {press, now};
  return true;
}

void EraseLastTyped(TypedTexts& texts) {
  RemoveLast(texts.CodeEntryActive ? texts.ShopCodeText : texts.PlayerName);
}

TypedCharacter ReadTypedKey(TypedTexts& texts, const platform::KeyReadings& keys, uint32_t now) {
  namespace vk = platform::vk;
  for (const char typed : kTypedCharacters) {
    if (KeyYields(texts, keys, KeyOf(typed), now)) return {std::string(1, typed), kKeyPause};
  }
  if (keys[vk::Back].held && !HeldSinceOpen(texts, keys[vk::Back], vk::Back)) {
    EraseLastTyped(texts);
    return {"", kKeyPause};
  }
  return {};
}

void HoldBackHeldKeys(TypedTexts& texts, const platform::KeyReadings& keys) {
  texts.heldAtOpen.clear();
  const auto holdBack = [&](int key) {
    const platform::KeyReading& reading = keys[static_cast<size_t>(key)];
    if (reading.held) texts.heldAtOpen[key] = reading.presses;
  };
  for (const char typed : kTypedCharacters) holdBack(KeyOf(typed));
  holdBack(platform::vk::Back);
  for (const int key : platform::vk::kGridKeys) holdBack(key);
}

void CapPlayerName(TypedTexts& texts) {
  // Counted in characters: a name read back from a file may hold accented letters.
  texts.PlayerName.resize(Utf8Prefix(texts.PlayerName, kNameLimit).size());
}

}  // namespace tw::persist
