// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/ShopCodes.h"

#include <string_view>

#include "game/Saturating.h"
#include "screens/LevelCodes.h"

namespace tw::screens {

namespace {

struct ShopCodeWord {
  std::string_view word;
  void (*grant)(game::GameState&);
};

// Compared in this order, letter case significant.
constexpr ShopCodeWord ShopCodeWords[] = {
    {"scaphandre", [](game::GameState& g) { game::AddClamped(g.Invincibilities, 1); }},
    {"algue", [](game::GameState& g) { game::AddClamped(g.Lasers, 1); }},
    {"crevettes", [](game::GameState& g) { game::AddClamped(g.SuperFasts, 1); }},
    {"Nautile", [](game::GameState& g) { game::AddClamped(g.Specials, 1); }},
    {"thon", [](game::GameState& g) { game::AddClamped(g.Missiles, 50); }},
    {"raie", [](game::GameState& g) { game::AddClamped(g.Health, 1); }},
    {"flot", [](game::GameState& g) { game::AddClamped(g.Fuel, 1); }},
    {"abysses", [](game::GameState& g) { game::AddClamped(g.Money, 20); }},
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
