// SPDX-License-Identifier: GPL-3.0-or-later
#include "every_screen.h"

#include <string>

#include "TestGame.h"
#include "game/GameStart.h"
#include "platform/boxes/MessageBoxPicture.h"
#include "platform/text/Translate.h"

namespace tw::test {

std::vector<platform::DrawnText> EveryScreensTexts() {
  TestGame game;
  std::vector<platform::DrawnText> drawn;
  game.fonts->RecordDrawnTexts(&drawn);
  auto& g = game.g();
  auto& f = game.f();
  const auto show = [&](game::TGameScreen screen) {
    g.GameScreen = screen;
    game.Frames(1);
  };
  f.G.Keys.PlayerName = "Wolfgang";
  for (auto screen :
       {game::gsMainMenu, game::gsCredits, game::gsBestScores, game::gsOptions, game::gsSlots}) {
    show(screen);
  }
  for (int page = 0; page <= 4; ++page) {
    g.HelpPage = page;
    show(game::gsHelp);
  }
  game.StartGame(game::QuickStart);
  game.Frames(1);
  show(game::gsPlay);
  g.Paused = true;
  show(game::gsPlay);
  g.Paused = false;
  show(game::gsSlots);
  show(game::gsShop);
  g.Level = 4;
  show(game::gsBriefing);
  show(game::gsPlay);
  g.Score = 1000;
  show(game::gsGameOver);
  g.GameWon = true;
  show(game::gsGameOver);
  platform::Surface box(800, 600);
  platform::DrawMessageBox(
      box, f.Cx.dd.SavedPalette, *game.fonts, _("Erreur"),
      _("Accès au fichier refusé") + std::string(" : /un/dossier/MeilleurScore.txt"));
  game.fonts->RecordDrawnTexts(nullptr);
  return drawn;
}

}  // namespace tw::test
