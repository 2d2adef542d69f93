// SPDX-License-Identifier: GPL-3.0-or-later
// The help text, kept whole in one place so that it is translated as one message.
#include "app/CommandLine.h"
#include "platform/text/Translate.h"

namespace tw::app {

std::string Usage() {
  return _(
      "Usage : tidewolf [--window | --fullscreen] [--scale MODE] [--lang LANGUE] [--no-demo]\n"
      "        tidewolf [--replay] FICHIER.twr\n"
      "        tidewolf --help | --version\n"
      "Un shoot'em up sous-marin.\n"
      "\n"
      "Options :\n"
      "  --window         jouer dans une fenêtre de 800 x 600\n"
      "  --fullscreen     jouer en plein écran (le choix de la première fois)\n"
      "  --scale MODE     comment l'image remplit l'écran : sharp (net, par défaut),\n"
      "                   nearest ou smooth\n"
      "  --lang LANGUE    la langue du jeu : fr ou en\n"
      "  --no-demo        pas de démonstration après une minute sur le menu (demo=off dans\n"
      "                   settings.conf non plus)\n"
      "  [--replay] FICHIER.twr\n"
      "                   revoir une partie enregistrée : Espace met en pause, Droite\n"
      "                   accélère (x2, x4, x8), Gauche ralentit, Échap arrête\n"
      "  -h, --help       afficher cette aide et quitter\n"
      "  --version        afficher la version et quitter\n"
      "Le mode de fenêtre (Alt+Entrée compris), la mise à l'échelle et la langue sont retenus.\n"
      "\n"
      "Fichiers :\n"
      "  $XDG_CONFIG_HOME/tidewolf/settings.conf (sinon ~/.config/tidewolf/settings.conf)\n"
      "                   le mode de fenêtre, la mise à l'échelle et la langue retenus\n"
      "  $XDG_DATA_HOME/tidewolf/ (sinon ~/.local/share/tidewolf/)\n"
      "                   MeilleurScore.txt (meilleurs scores) et Partie.txt (parties sauvées) ;\n"
      "                   replays/ : chaque partie enregistrée (record=off dans settings.conf\n"
      "                   l'empêche) ;\n"
      "                   data/ à côté du programme quand il tourne depuis son dossier de "
      "compilation\n"
      "\n"
      "Commandes :\n"
      "  clavier et souris : flèches pour bouger, W tire, X bombarde, P pause, F2 abandonne,\n"
      "  F3 sauvegarde, Alt+Entrée plein écran, Échap quitte ; manette : sticks, A clique/tire,\n"
      "  B bombarde, Start, Back\n");
}

}  // namespace tw::app
