// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ShopCodes.h"

#include <string_view>

#include "screens/LevelCodes.h"

namespace tw::screens {

namespace {

struct ShopCodeWord {
  std::string_view word;
  void (*grant)(game::GameState&);
};

// Compared in this order, letter case significant.
constexpr ShopCodeWord ShopCodeWords[] = {
    {"scaphandre", [](game::GameState& g) { ++g.Invincibilities; }},
    {"algue", [](game::GameState& g) { ++g.Lasers; }},
    {"crevettes", [](game::GameState& g) { ++g.SuperFasts; }},
    {"Nautile", [](game::GameState& g) { ++g.Specials; }},
    {"thon", [](game::GameState& g) { g.Missiles += 50; }},
    {"raie", [](game::GameState& g) { ++g.Health; }},
    {"flot", [](game::GameState& g) { ++g.Fuel; }},
    {"abysses", [](game::GameState& g) { g.Money += 20; }},
};

// The entry types lower-case letters only, so a word that starts with a capital is also
// taken in its lower-case form; otherwise nobody could ever type it.
bool Matches(std::string_view typed, std::string_view word) {
  if (typed == word) return true;
  if (typed.size() != word.size()) return false;
  for (size_t i = 0; i < word.size(); ++i) {
    const char lower =
        word[i] >= 'A' && word[i] <= 'Z' ? static_cast<char>(word[i] - 'A' + 'a') : word[i];
    if (typed[i] != lower) return false;
  }
  return true;
}

}  // namespace

void ApplyShopCode(game::GameState& g, persist::TypedTexts& keys) {
  bool granted = false;
  for (const ShopCodeWord& code : ShopCodeWords) {
    if (Matches(keys.ShopCodeText, code.word)) {
      code.grant(g);
      granted = true;
      break;
    }
  }
  if (!granted) g.Level = LevelForCode(keys.ShopCodeText);
  keys.ShopCodeText.clear();
}

}  // namespace tw::screens
