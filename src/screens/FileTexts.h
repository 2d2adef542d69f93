// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts read from the data files are drawn as they are, but a damaged file may hold a line of
// any length: the best-scores and slots screens draw at most its first characters, far more
// than a cell can show, so that one huge line cannot stall every frame.

#include <string_view>

#include "persist/TextFile.h"
#include "platform/text/Translate.h"

namespace tw::screens {

constexpr size_t kShownCharacters = 80;

inline std::string_view ShownText(std::string_view text) {
  return persist::Utf8Prefix(text, kShownCharacters);
}

// A text being typed shows its end: at most its last characters, as many as a stored one.
inline std::string_view LastCharacters(std::string_view text) {
  size_t start = text.size();
  for (size_t characters = 0; start > 0 && characters < kShownCharacters; ++characters) {
    do --start;
    while (start > 0 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80);
  }
  return text.substr(start);
}

// The words the game writes into its own files (an empty row's name, a fresh slot's title, the
// difficulties) stay French there and are shown in the game's language; the rest as it is.
inline std::string_view ShownFileText(std::string_view text) {
  static constexpr const char* kGameWords[] = {N_("Vide"), N_("Nouvelle partie"), N_("Facile"),
                                               N_("Moyen"), N_("Difficile")};
  for (const char* word : kGameWords) {
    if (text == word) return _(word);
  }
  return ShownText(text);
}

}  // namespace tw::screens
