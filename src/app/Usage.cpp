// SPDX-License-Identifier: GPL-3.0-or-later
// The help text, kept whole in one place so that it can be translated as one message.
#include "app/CommandLine.h"

namespace tw::app {

std::string Usage() {
  return "Usage: tidewolf [--window | --fullscreen] [--scale MODE] [--lang LANG]\n"
         "       tidewolf --help | --version\n"
         "An undersea shoot'em up.\n"
         "\n"
         "Options:\n"
         "  --window         play in an 800 x 600 window\n"
         "  --fullscreen     play in full screen (the first time's choice)\n"
         "  --scale MODE     how the picture fills the screen: sharp (the default),\n"
         "                   nearest or smooth\n"
         "  --lang LANG      the game's language: fr or en\n"
         "  -h, --help       show this help and exit\n"
         "  --version        show the version and exit\n"
         "The window mode (Alt+Enter included), the scaling and the language are remembered.\n"
         "\n"
         "Files:\n"
         "  $XDG_CONFIG_HOME/tidewolf/settings.conf (else ~/.config/tidewolf/settings.conf)\n"
         "                   the remembered window mode, scaling and language\n"
         "  $XDG_DATA_HOME/tidewolf/ (else ~/.local/share/tidewolf/)\n"
         "                   MeilleurScore.txt (best scores) and Partie.txt (saved games);\n"
         "                   data/ beside the program when it runs from its build folder\n"
         "\n"
         "Controls:\n"
         "  keyboard and mouse: arrows move, W fires, X bombs, P pauses, F2 abandons, F3 saves,\n"
         "  Alt+Enter full screen, Escape quits; gamepad: sticks, A clicks/fires, B bombs, Start, "
         "Back\n";
}

}  // namespace tw::app
