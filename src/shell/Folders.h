// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game finds its pictures and sounds, and where it keeps the player's files.

#include <string>

namespace tw::shell {

struct Folders {
  std::string data;  // pictures and sounds (read only), with a trailing '/'
  std::string user;  // MeilleurScore.txt and Partie.txt, with a trailing '/'
};

// A game run from its build folder keeps everything in the data folder beside it. An
// installed game reads its data from the shared games data folder and keeps the player's
// files in $XDG_DATA_HOME/tidewolf (else ~/.local/share/tidewolf); `user` is empty when
// neither variable holds an absolute path (see BaseFolders.h).
Folders ResolveFolders(const std::string& executableFolder, const char* xdgDataHome,
                       const char* home);

// Gives the user folder the delivered text files it does not have yet. A file the player
// already has is never replaced. Returns "" when the folder is ready, else the text of the
// error box: the folder and the reason.
std::string PrepareUserFolder(const Folders& folders);

}  // namespace tw::shell
