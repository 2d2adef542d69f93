// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts read from the data files are drawn as they are, but a damaged file may hold a line of
// any length: the best-scores and slots screens draw at most its first characters, far more
// than a cell can show, so that one huge line cannot stall every frame.

#include <string_view>

#include "persist/TextFile.h"
#include "platform/Translate.h"

namespace tw::screens {

constexpr size_t kShownCharacters = 80;

inline std::string_view ShownText(std::string_view text) {
  return persist::Utf8Prefix(text, kShownCharacters);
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
