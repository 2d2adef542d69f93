// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "game/GameStart.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/Zone.h"

namespace tw::app {

namespace {

using game::gsBestScores;
using game::gsCredits;
using game::gsHelp;
using game::gsMainMenu;
using game::gsOptions;
using game::gsPlay;
using game::gsSlots;

using shell::Zone;

// Written as inclusive ranges: 407 < x < 480 is 408..479.
constexpr Zone kPlay{408, 479, 299, 343};
constexpr Zone kOptions{299, 849, 409, 493};
constexpr Zone kHelp{711, 782, 300, 350};
constexpr Zone kBestScores{6, 203, 405, 476};
constexpr Zone kSlots{0, 165, 313, 387};
constexpr Zone kCredits{639, 770, 49, 239};
constexpr Zone kBack{660, 708, 332, 459};
constexpr Zone kNon{336, 374, 150, 180};
constexpr Zone kOui{256, 294, 150, 180};
constexpr Zone kSlotsReset{633, 757, 10, 62};
constexpr Zone kBestScoresReset{633, 757, 251, 301};

bool MenuScreen(uint8_t screen) {
  const screens::ScreenRow* row = screens::FindScreen(screen);
  return row && row->menuButtons;
}

// Back on a menu screen returns to the main menu, except on the main menu itself (it asks
// whether to quit) and on the slots screen (it may return to the game).
bool BackToMainMenu(uint8_t screen) {
  return MenuScreen(screen) && screen != gsMainMenu && screen != gsSlots;
}

}  // namespace

void TMainForm::FormCreate(uint32_t seed) {
  shell::StartAudio(Cx.pf.audio, Cx.sounds, Cx.dataDir);
  Cx.rnd.Seed(seed);
  G.GameScreen = gsMainMenu;
}

void TMainForm::FormKeyDown(int key) {
  if (key == platform::vk::Escape) CloseWithFade();
}

void TMainForm::FormMouseMove(int x, int y) {
  G.MouseX = x;
  G.MouseY = y;
  if (G.MouseX + 32 > shell::kScreenWidth) G.MouseX = 768;
  if (G.MouseY + 32 > shell::kScreenHeight) G.MouseY = 568;
}

void TMainForm::CloseWithFade() {
  shell::FadeScreen(Cx.dd, Cx.pf, false, 100);
  Close();
}

void TMainForm::FormClick() {
  const int x = G.MouseX, y = G.MouseY;
  if (MenuScreen(G.GameScreen)) {
    if (G.GameScreen != gsSlots && kPlay.Holds(x, y)) {
      game::StartGame(Cx, G, Keys, Slots, game::QuickStart);
      G.DifficultyName = "Moyen";
    }
    if (kOptions.Holds(x, y)) G.GameScreen = gsOptions;
    if (kHelp.Holds(x, y)) {
      G.HelpPage = 0;
      G.GameScreen = gsHelp;
    }
    if (kBestScores.Holds(x, y)) G.GameScreen = gsBestScores;
    if (kSlots.Holds(x, y)) G.GameScreen = gsSlots;
  }
  if (G.GameScreen == gsMainMenu) {
    if (kCredits.Holds(x, y)) G.GameScreen = gsCredits;
    if (kBack.Holds(x, y)) G.QuitConfirm = true;
    if (kNon.Holds(x, y)) G.QuitConfirm = false;
    if (kOui.Holds(x, y) && G.QuitConfirm) CloseWithFade();
  }
  if (BackToMainMenu(G.GameScreen) && kBack.Holds(x, y)) {
    G.GameScreen = gsMainMenu;
  }
  if (G.GameScreen == gsSlots && kBack.Holds(x, y)) {
    G.GameScreen = G.GameInProgress ? gsPlay : gsMainMenu;
  }
  // While the file cannot be read, its tables are not the file: nothing is written from them.
  if (G.GameScreen == gsSlots && kSlotsReset.Holds(x, y) && !Slots.ReadFailed) Slots.ResetSlots();
  if (G.GameScreen == gsBestScores && kBestScoresReset.Holds(x, y)) Scores.ResetBestScores();
  if (G.GameScreen == gsPlay) screens::WeaponsPanelClick(*this);
  if (G.GameScreen == gsOptions) screens::OptionsClick(*this);
  if (G.GameScreen == game::gsShop) screens::ShopClick(*this);
  if (G.GameScreen == gsSlots) screens::SlotsListClick(*this);
  if (G.GameScreen == gsHelp) screens::HelpPageClick(*this);
}

void TMainForm::DrawFrame() {
  platform::FillSurface(Cx.dd.BackBuffer, 0);
  if (const screens::ScreenRow* row = screens::FindScreen(G.GameScreen)) row->frame(*this);
}

void TMainForm::FlipFrame() {
  if (shell::Flip(Cx.dd, Cx.pf.screen) == shell::FlipResult::SurfaceLost) {
    shell::RestoreSurfaces(Cx.dd, Cx.dataDir);
  }
}

}  // namespace tw::app
