// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "game/GameStart.h"
#include "screens/MenuButtons.h"
#include "screens/Question.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"

namespace tw::app {

namespace {

using game::gsBestScores;
using game::gsCredits;
using game::gsHelp;
using game::gsKeys;
using game::gsMainMenu;
using game::gsOptions;
using game::gsPlay;
using game::gsSlots;

using screens::kBackZone;
using screens::kBestScoresResetZone;
using screens::kBestScoresZone;
using screens::kCreditsZone;
using screens::kHelpZone;
using screens::kNonZone;
using screens::kOptionsZone;
using screens::kOuiZone;
using screens::kPlayZone;
using screens::kSlotsResetZone;
using screens::kSlotsZone;

// The game keeps the mouse where its 32-pixel pointer still fits on the screen: click and hover
// zones see at most x 768 and y 568.
constexpr int kPointerSize = 32;

bool MenuScreen(uint8_t screen) {
  const screens::ScreenRow* row = screens::FindScreen(screen);
  return row && row->menuButtons;
}

// Back on a menu screen returns to the main menu, except on the main menu itself (it asks
// whether to quit), on the slots screen (it may return to the game) and on the keys screen
// (it returns to the options).
bool BackToMainMenu(uint8_t screen) {
  return MenuScreen(screen) && screen != gsMainMenu && screen != gsSlots && screen != gsKeys;
}

}  // namespace

void TMainForm::FormCreate(uint32_t seed) {
  shell::StartAudio(Cx.pf.audio, Cx.sounds, Cx.dataDir);
  Cx.rnd.Seed(seed);
  G.GameScreen = gsMainMenu;
}

void TMainForm::FormKeyDown(int key, int place) {
  Delivered([&] { keyDown(key, place); });
}

void TMainForm::keyDown(int key, int place) {
  if (screens::Asking(*this)) {
    question_.KeyPress(*this, key);
    return;
  }
  if (key == platform::vk::Escape) {
    CloseWithFade();
    return;
  }
  screens::KeysScreenKey(*this, place);
}

void TMainForm::FormMouseMove(int x, int y) {
  G.MouseX = x;
  G.MouseY = y;
  if (G.MouseX + kPointerSize > shell::kScreenWidth) G.MouseX = shell::kScreenWidth - kPointerSize;
  if (G.MouseY + kPointerSize > shell::kScreenHeight)
    G.MouseY = shell::kScreenHeight - kPointerSize;
}

void TMainForm::CloseWithFade() {
  // What the step asked for comes before the fade.
  shell::Deliver(Cx);
  shell::FadeScreen(Cx.dd, Cx.pf, false, 100);
  Close();
}

void TMainForm::FormClick() {
  Delivered([&] { click(); });
}

void TMainForm::click() {
  // The weapons panel starts its effects' timers at the click.
  Cx.in.now = Cx.pf.clock.Now();
  if (screens::Asking(*this)) {
    question_.Click(*this);
    return;
  }
  const int x = G.MouseX, y = G.MouseY;
  if (MenuScreen(G.GameScreen)) {
    if (G.GameScreen != gsSlots && kPlayZone.Holds(x, y)) {
      game::StartGame(Cx, G, Keys, Slots, game::QuickStart);
      G.DifficultyName = "Moyen";
    }
    if (kOptionsZone.Holds(x, y)) G.GameScreen = gsOptions;
    if (kHelpZone.Holds(x, y)) {
      G.HelpPage = 0;
      G.GameScreen = gsHelp;
    }
    if (kBestScoresZone.Holds(x, y)) G.GameScreen = gsBestScores;
    if (kSlotsZone.Holds(x, y)) G.GameScreen = gsSlots;
  }
  if (G.GameScreen == gsMainMenu) {
    if (kCreditsZone.Holds(x, y)) G.GameScreen = gsCredits;
    if (kBackZone.Holds(x, y)) G.QuitConfirm = true;
    if (kNonZone.Holds(x, y)) G.QuitConfirm = false;
    if (kOuiZone.Holds(x, y) && G.QuitConfirm) CloseWithFade();
  }
  if (BackToMainMenu(G.GameScreen) && kBackZone.Holds(x, y)) {
    G.GameScreen = gsMainMenu;
  }
  if (G.GameScreen == gsSlots && kBackZone.Holds(x, y)) {
    G.GameScreen = G.GameInProgress ? gsPlay : gsMainMenu;
  }
  if (G.GameScreen == gsKeys && kBackZone.Holds(x, y)) G.GameScreen = gsOptions;
  // The resets ask first. While the file cannot be read, its tables are not the file: nothing
  // is written from them, and nothing is asked.
  if (G.GameScreen == gsSlots && kSlotsResetZone.Holds(x, y) && !Slots.ReadFailed) {
    screens::Ask(*this, screens::Question::ResetSlots);
  }
  if (G.GameScreen == gsBestScores && kBestScoresResetZone.Holds(x, y)) {
    screens::Ask(*this, screens::Question::ResetBestScores);
  }
  if (screens::Asking(*this)) return;
  if (G.GameScreen == gsPlay) screens::WeaponsPanelClick(*this);
  if (G.GameScreen == gsOptions) screens::OptionsClick(*this);
  if (G.GameScreen == gsKeys) screens::KeysClick(*this);
  if (G.GameScreen == game::gsShop) screens::ShopClick(*this);
  if (G.GameScreen == gsSlots) screens::SlotsListClick(*this);
  if (G.GameScreen == gsHelp) screens::HelpPageClick(*this);
}

void TMainForm::DrawFrame() {
  Delivered([&] { drawFrame(); });
}

void TMainForm::drawFrame() {
  Cx.in = controller_.Read(Cx.pf.input, Cx.pf.clock, Cx.bindings);
  if (!screens::Asking(*this)) {
    question_.Forget();
    const screens::ScreenRow* row = screens::FindScreen(G.GameScreen);
    if (!row || !row->paintsWholeFrame) Cx.ClearFrame();
    if (row) row->frame(*this);
    if (!screens::Asking(*this)) return;
    // The question shows over the frame that asked it, drawn.
    shell::Deliver(Cx);
    question_.Freeze(Cx.dd.BackBuffer);
  }
  question_.Draw(*this);
}

template <class Step>
void TMainForm::Delivered(Step step) {
  try {
    step();
  } catch (...) {
    // What the step drew and asked for before it failed is made all the same.
    shell::Deliver(Cx);
    throw;
  }
  shell::Deliver(Cx);
}

void TMainForm::FlipFrame() {
  if (shell::Flip(Cx.dd, Cx.pf.screen) == shell::FlipResult::SurfaceLost) {
    shell::RestoreSurfaces(Cx.dd, Cx.dataDir);
  }
}

}  // namespace tw::app
