// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainForm.h"

#include <utility>

#include "game/GameStart.h"
#include "persist/Read_key.h"
#include "screens/Focus.h"
#include "screens/MenuButtons.h"
#include "screens/Question.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"

namespace tw::app {

namespace {

using screens::kBackZone;
using screens::kBestScoresZone;
using screens::kHelpZone;
using screens::kOptionsZone;
using screens::kPlayZone;
using screens::kSlotsZone;

// The game keeps the mouse where its 32-pixel pointer still fits on the screen: click and hover
// zones see at most x 768 and y 568.
constexpr int kPointerSize = 32;

}  // namespace

void TMainForm::FormCreate(uint32_t seed) {
  shell::StartAudio(Cx.pf.audio, Cx.sounds, Cx.dataDir);
  Cx.rnd.Seed(seed);
  G.GameScreen = game::gsMainMenu;
}

template <class Work>
void TMainForm::Delivered(Work step) {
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

void TMainForm::Take(const shell::InputEvent& event) {
  try {
    switch (event.kind) {
      case shell::InputEvent::KeyPress:
        keyDown(event);
        break;
      case shell::InputEvent::PointerMove:
        pointerMove(event.x, event.y);
        break;
      case shell::InputEvent::Click:
        click(event);
        break;
    }
    if (std::exchange(Cx.out.quit, false)) CloseWithFade();
    moveOn();
    if (const auto press = std::exchange(focusPress_, std::nullopt)) {
      screens::FollowPress(*this, *press);
    }
  } catch (...) {
    // What the step drew, asked for and moved to before it failed is made all the same.
    shell::Deliver(Cx);
    moveOn();
    throw;
  }
}

void TMainForm::keyDown(const shell::InputEvent& key) {
  if (screens::Asking(*this)) {
    question_.Take(*this, key);
    return;
  }
  if (key.key == platform::vk::Escape) {
    CloseWithFade();
    return;
  }
  if (screens::KeysScreenKey(*this, key.place)) return;
  const screens::FocusKeyResult focus = screens::TakeFocusKey(*this, key.key);
  if (!focus.press) return;
  // A click on the focused button; the pointer goes back where the mouse put it, even when the
  // click fails.
  struct PointerBack {
    game::GameState& g;
    int x, y;
    ~PointerBack() { g.MouseX = x, g.MouseY = y; }
  } back{G, G.MouseX, G.MouseY};
  G.MouseX = focus.x;
  G.MouseY = focus.y;
  click({.kind = shell::InputEvent::Click, .at = Cx.in.now});
  focusPress_ = focus;
}

void TMainForm::pointerMove(int x, int y) {
  screens::HideFocus(*this);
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

void TMainForm::click(const shell::InputEvent& click) {
  // The weapons panel starts its effects' timers at the click.
  Cx.in.now = click.at;
  if (screens::Asking(*this)) {
    question_.Take(*this, click);
    return;
  }
  // Each part sees the screen the parts before it went to: a menu button's screen takes the
  // same click on Back and in its own zones.
  const int x = G.MouseX, y = G.MouseY;
  const screens::ScreenRow* row = screens::FindScreen(screen());
  if (row && row->menuButtons != screens::MenuButtons::None) {
    menuButtons(x, y, row->menuButtons == screens::MenuButtons::All);
  }
  row = screens::FindScreen(screen());
  if (row && row->back && kBackZone.Holds(x, y)) row->back(*this);
  row = screens::FindScreen(screen());
  if (row && row->click) row->click(*this);
}

void TMainForm::menuButtons(int x, int y, bool playStarts) {
  if (playStarts && kPlayZone.Holds(x, y)) {
    game::StartGame(Cx, G, game::QuickStart);
    G.DifficultyName = "Moyen";
  }
  if (kOptionsZone.Holds(x, y)) Cx.GoTo(game::gsOptions);
  if (kHelpZone.Holds(x, y)) {
    G.HelpPage = 0;
    Cx.GoTo(game::gsHelp);
  }
  if (kBestScoresZone.Holds(x, y)) Cx.GoTo(game::gsBestScores);
  if (kSlotsZone.Holds(x, y)) Cx.GoTo(game::gsSlots);
}

void TMainForm::Frame(const shell::Commands& commands) {
  Delivered([&] {
    Cx.in = commands;
    drawFrame();
  });
}

void TMainForm::EndStep() {
  Delivered([] {});
}

void TMainForm::Step(const shell::Commands& commands) {
  for (const shell::InputEvent& event : commands.events) {
    // The program's top takes nothing more once the window closes.
    if (Closed()) return;
    Take(event);
  }
  if (Closed()) return;
  if (commands.frame) {
    Frame(commands);
  } else {
    EndStep();
  }
}

void TMainForm::drawFrame() {
  // The keys held as a screen opens were meant for the one before: they do not type here.
  if (G.GameScreen != framedScreen_) persist::HoldBackHeldKeys(G.Keys, Cx.in.keys);
  framedScreen_ = G.GameScreen;
  screens::HoldBackPressingEnter(*this);
  if (!screens::Asking(*this)) {
    question_.Forget();
    const screens::ScreenRow* row = screens::FindScreen(G.GameScreen);
    if (!row || !row->paintsWholeFrame) Cx.ClearFrame();
    if (row) row->frame(*this);
    screens::DrawFocus(*this);
    if (!screens::Asking(*this)) return;
    // The question shows over the frame that asked it, drawn.
    shell::Deliver(Cx);
    question_.Freeze(Cx.dd.BackBuffer);
  }
  question_.Draw(*this);
}

void TMainForm::RunStep(const std::function<void()>& step) {
  Delivered(step);
}

void TMainForm::moveOn() {
  // Every screen opens with its letter grid hidden, before any event of the new screen.
  if (screen() != G.GameScreen) Grid = {};
  G.GameScreen = screen();
  Cx.out.nextScreen.reset();
}

void TMainForm::FlipFrame() {
  if (shell::Flip(Cx.dd, Cx.pf.screen) == shell::FlipResult::SurfaceLost) {
    shell::RestoreSurfaces(Cx.dd, Cx.dataDir);
  }
}

}  // namespace tw::app
