// SPDX-License-Identifier: GPL-3.0-or-later
#include "every_screen.h"

#include <string>

#include "TestGame.h"
#include "game/GameStart.h"
#include "platform/boxes/MessageBoxPicture.h"
#include "platform/text/Translate.h"
#include "screens/MenuButtons.h"
#include "screens/ScreenTable.h"

namespace tw::test {

// Records what the fonts draw while one game is put through its screens, setting the screen and
// its state by hand and running a frame for each. The order matters: menu screens come before
// StartGame, and Paused is cleared before moving on. The returned list keeps drawing order and may
// hold the same text several times.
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
  // The fonts hold a pointer to this local list, so they must drop it before the function ends.
  game.fonts->RecordDrawnTexts(nullptr);
  return drawn;
}

namespace {

platform::Rect BoxOf(const shell::Zone& z) {
  return {z.xMin, z.yMin, z.xMax + 1, z.yMax + 1};
}

// The buttons a screen shows, by the zones that answer their clicks.
std::vector<platform::Rect> ButtonsOf(const game::GameState& g) {
  using namespace screens;
  std::vector<platform::Rect> buttons;
  const ScreenRow* row = FindScreen(g.GameScreen);
  if (row && row->menuButtons != screens::MenuButtons::None) {
    for (const shell::Zone& z :
         {kPlayZone, kOptionsZone, kHelpZone, kBestScoresZone, kSlotsZone, kBackZone}) {
      buttons.push_back(BoxOf(z));
    }
  }
  switch (g.GameScreen) {
    case game::gsSlots:
      buttons.push_back({632, 15, 758, 57});  // the reset button's picture
      break;
    case game::gsBestScores:
      buttons.push_back({632, 250, 758, 292});
      break;
    case game::gsOptions:
      buttons.push_back({626, 228, 746, 252});  // "Touches…"
      break;
    case game::gsShop:
      buttons.push_back({42, 518, 171, 563});  // "Plonger !"
      break;
    case game::gsHelp:
      if (g.HelpPage <= 3) buttons.push_back({595, 257, 774, 304});  // the page buttons
      break;
    default:
      break;
  }
  return buttons;
}

}  // namespace

std::vector<ScreenFrame> EveryScreensFrames() {
  TestGame game;
  std::vector<ScreenFrame> frames;
  auto& g = game.g();
  const auto show = [&](game::TGameScreen screen, std::string what) {
    g.GameScreen = screen;
    game.Frames(1);  // the screen opens: a typed text shows its caret from the next frame
    std::vector<platform::DrawnText> drawn;
    game.fonts->RecordDrawnTexts(&drawn);
    game.Frames(1);
    game.fonts->RecordDrawnTexts(nullptr);
    frames.push_back({std::move(what), std::move(drawn), ButtonsOf(g)});
  };
  g.Keys.PlayerName = "Wolfgang";
  show(game::gsMainMenu, "main menu");
  show(game::gsCredits, "credits");
  show(game::gsBestScores, "best scores");
  show(game::gsOptions, "options");
  game.h.noSoundDevice = true;
  show(game::gsOptions, "options without sound or pad");
  game.h.noSoundDevice = false;
  show(game::gsSlots, "slots, loading");
  for (int page = 0; page <= 4; ++page) {
    g.HelpPage = page;
    show(game::gsHelp, "help page " + std::to_string(page));
  }
  game.StartGame(game::QuickStart);
  game.Frames(1);
  show(game::gsBriefing, "briefing");
  show(game::gsPlay, "play");
  g.Paused = true;
  show(game::gsPlay, "pause");
  g.Paused = false;
  show(game::gsSlots, "slots, saving");
  g.Money = 5000;
  g.Score = 5000;
  show(game::gsShop, "shop with the models");
  g.Score = 1000;
  show(game::gsGameOver, "game over, name entry");
  g.GameWon = true;
  show(game::gsGameOver, "game won");
  return frames;
}

}  // namespace tw::test
