// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a player reads is translated here. The French text written in the code is the
// original, so French needs no catalogue and is what shows when no catalogue can be used.

namespace tw {

namespace platform {
// The translation of `french` in the language the game speaks (platform/Language.h), else
// `french` itself.
const char* Translated(const char* french);
// The form of a text that goes with the count `n`, by the plural rule of the language spoken.
const char* TranslatedForCount(const char* singular, const char* plural, long long n);
}  // namespace platform

// The text in the game's language. (An empty original gives itself, not the catalogue's header.)
inline const char* _(const char* french) {
  return *french ? platform::Translated(french) : french;
}

// The text that goes with a count: `_n("navire", "navires", n)`. French, the texts themselves,
// takes the singular for 0 and 1.
inline const char* _n(const char* singular, const char* plural, long long n) {
  return platform::TranslatedForCount(singular, plural, n);
}

// Marks a French text kept in a table for the catalogue; it is translated where it is shown.
constexpr const char* N_(const char* french) {
  return french;
}

}  // namespace tw
