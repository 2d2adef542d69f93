// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include "game/GameStart.h"
#include "persist/Read_key.h"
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
  if (MenuScreen(screen())) {
    if (screen() != gsSlots && kPlayZone.Holds(x, y)) {
      game::StartGame(Cx, G, game::QuickStart);
      G.DifficultyName = "Moyen";
    }
    if (kOptionsZone.Holds(x, y)) Cx.GoTo(gsOptions);
    if (kHelpZone.Holds(x, y)) {
      G.HelpPage = 0;
      Cx.GoTo(gsHelp);
    }
    if (kBestScoresZone.Holds(x, y)) Cx.GoTo(gsBestScores);
    if (kSlotsZone.Holds(x, y)) Cx.GoTo(gsSlots);
  }
  if (screen() == gsMainMenu) {
    if (kCreditsZone.Holds(x, y)) Cx.GoTo(gsCredits);
    if (kBackZone.Holds(x, y)) G.QuitConfirm = true;
    if (kNonZone.Holds(x, y)) G.QuitConfirm = false;
    if (kOuiZone.Holds(x, y) && G.QuitConfirm) CloseWithFade();
  }
  if (BackToMainMenu(screen()) && kBackZone.Holds(x, y)) {
    Cx.GoTo(gsMainMenu);
  }
  if (screen() == gsSlots && kBackZone.Holds(x, y)) {
    Cx.GoTo(G.GameInProgress ? gsPlay : gsMainMenu);
  }
  if (screen() == gsKeys && kBackZone.Holds(x, y)) Cx.GoTo(gsOptions);
  // The resets ask first. While the file cannot be read, its tables are not the file: nothing
  // is written from them, and nothing is asked.
  if (screen() == gsSlots && kSlotsResetZone.Holds(x, y) && !G.Slots.ReadFailed) {
    screens::Ask(*this, screens::Question::ResetSlots);
  }
  if (screen() == gsBestScores && kBestScoresResetZone.Holds(x, y)) {
    screens::Ask(*this, screens::Question::ResetBestScores);
  }
  if (screens::Asking(*this)) return;
  if (screen() == gsPlay) screens::WeaponsPanelClick(*this);
  if (screen() == gsOptions) screens::OptionsClick(*this);
  if (screen() == gsKeys) screens::KeysClick(*this);
  if (screen() == game::gsShop) screens::ShopClick(*this);
  if (screen() == gsSlots) screens::SlotsListClick(*this);
  if (screen() == gsHelp) screens::HelpPageClick(*this);
}

void TMainForm::DrawFrame() {
  Delivered([&] { drawFrame(); });
}

void TMainForm::drawFrame() {
  Cx.in = controller_.Read(Cx.pf.input, Cx.pf.clock, Cx.bindings);
  // The keys held as a screen opens were meant for the one before: they do not type here.
  if (G.GameScreen != framedScreen_) persist::HoldBackHeldKeys(G.Keys, Cx.in.keys);
  framedScreen_ = G.GameScreen;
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
    // What the step drew, asked for and moved to before it failed is made all the same.
    shell::Deliver(Cx);
    moveOn();
    throw;
  }
  shell::Deliver(Cx);
  moveOn();
}

void TMainForm::RunStep(const std::function<void()>& step) {
  Delivered(step);
}

void TMainForm::moveOn() {
  G.GameScreen = screen();
  Cx.out.nextScreen.reset();
}

void TMainForm::FlipFrame() {
  if (shell::Flip(Cx.dd, Cx.pf.screen) == shell::FlipResult::SurfaceLost) {
    shell::RestoreSurfaces(Cx.dd, Cx.dataDir);
  }
}

}  // namespace tw::app
