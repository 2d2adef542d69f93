// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every text a player reads goes through gettext. The French text written in the code is the
// message id, so French needs no catalogue and is what shows when no catalogue is found.

#include <libintl.h>

namespace tw {

inline constexpr const char* kTextDomain = "tidewolf";

// The text in the game's language. (An empty id would give the catalogue's header.)
inline const char* _(const char* french) {
  return *french ? dgettext(kTextDomain, french) : french;
}

// Marks a French text kept in a table for the catalogue; it is translated where it is shown.
constexpr const char* N_(const char* french) {
  return french;
}

}  // namespace tw
