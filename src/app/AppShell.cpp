// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppShell.h"

#include <algorithm>
#include <new>
#include <string>
#include <utility>

#include "platform/text/Translate.h"
#include "screens/Focus.h"
#include "screens/LetterGridEntry.h"
#include "screens/Question.h"
#include "shell/Display.h"

namespace tw::app {

namespace {
constexpr const char* kModeCaption = N_("Unsupported Display Mode Error");
constexpr const char* kModeText = N_("Impossible d'ouvrir une fenêtre 800 × 600 : ");
constexpr const char* kErrorCaption = N_("Erreur");
constexpr const char* kOutOfMemory =
    N_("La mémoire est épuisée : fermez d'autres programmes, puis relancez le jeu.");

// What the player reads of an error. Running out of memory is said as such, with nothing
// allocated to say it.
const char* ShownText(const std::exception& error) {
  return dynamic_cast<const std::bad_alloc*>(&error) ? _(kOutOfMemory) : error.what();
}
}  // namespace

AppShell::AppShell(platform::Platform& pf, platform::Fonts& fonts, const std::string& dataDir,
                   uint32_t seed, const std::string& userDir)
    : pad_(pf.input),
      pf_{pf.screen, pf.audio, pad_, pf.clock, pf.dialogs},
      seed_(seed),
      form_(std::make_unique<TMainForm>(pf_, fonts, dataDir, userDir.empty() ? dataDir : userDir)) {
}

AppShell::~AppShell() {
  if (!ended_) Shutdown();
}

bool AppShell::Start() {
  auto& f = *form_;
  // The game does not start without a readable best-scores file. The window opens first, so
  // that the player reads why in the game's own box, which every way of closing a box closes;
  // the system's box is for when no window can open.
  try {
    f.G.Scores.LoadBestScores();
  } catch (const std::exception& error) {
    pf_.screen.Open();
    pf_.dialogs.MessageBox(_(kErrorCaption), ShownText(error));
    Shutdown();
    return false;
  }
  f.FormCreate(seed_);
  try {
    if (!shell::OpenDisplay(f.Cx.dd, pf_, f.Cx.dataDir)) {
      pf_.dialogs.MessageBox(_(kModeCaption), _(kModeText) + pf_.screen.OpenFailure());
      Shutdown();
      return false;
    }
    // The layout is known once the display is up.
    layoutDefaults_ = f.Cx.LayoutBindings();
    f.Cx.bindings = chosen_ && shell::Usable(*chosen_) ? *chosen_ : *layoutDefaults_;
    FollowForm();
    DrawFrame();
    shell::FadeScreen(f.Cx.dd, pf_, true, 100);
    Resume();
  } catch (const std::exception& error) {
    // A display that did not come up cannot show anything: the box, then the end.
    pf_.dialogs.MessageBox(_(kErrorCaption), ShownText(error));
    Shutdown();
    return false;
  }
  return !ended_;
}

std::optional<shell::Bindings> AppShell::BindingsToKeep() const {
  if (!layoutDefaults_) return chosen_;
  if (form_->Cx.bindings == *layoutDefaults_) return std::nullopt;
  return form_->Cx.bindings;
}

bool AppShell::StartReplay(const std::function<bool(TMainForm&)>& restore) {
  auto& f = *form_;
  try {
    f.G.Scores.LoadBestScores();
    f.FormCreate(seed_);
    if (!shell::OpenDisplay(f.Cx.dd, pf_, f.Cx.dataDir)) {
      pf_.dialogs.MessageBox(_(kModeCaption), _(kModeText) + pf_.screen.OpenFailure());
      Shutdown();
      return false;
    }
    if (!restore(f)) {
      Shutdown();
      return false;
    }
    shell::SetEntries(f.Cx.dd, pf_.screen, f.Cx.dd.SavedPalette);
    shell::RestoreSurfaces(f.Cx.dd, f.Cx.dataDir);
    idleAttached_ = true;
  } catch (const std::exception& error) {
    pf_.dialogs.MessageBox(_(kErrorCaption), error.what());
    Shutdown();
    return false;
  }
  return true;
}

void AppShell::Resume() {
  shell::RestoreSurfaces(form_->Cx.dd, form_->Cx.dataDir);
  idleAttached_ = true;
  FollowForm();
  DrawFrame();
}

void AppShell::DrawFrame() {
  // The clock first, then the keys, as the frame has always asked them.
  const uint32_t now = pf_.clock.Now();
  lastStep_ = controller_.Read(pf_.input, now, form_->Cx.bindings);
  lastStep_.events = std::exchange(taken_, {});
  if (view_) {
    view_->Step(lastStep_);
    return;
  }
  try {
    form_->Frame(lastStep_);
  } catch (...) {
    Stepped();
    throw;
  }
  Stepped();
}

void AppShell::Stepped() {
  if (observer_) observer_->AfterStep(lastStep_, *form_);
}

void AppShell::EndEvents() {
  if (taken_.empty()) return;
  KeepEvents();
  if (view_) {
    view_->Step(lastStep_);
    return;
  }
  try {
    // A close has delivered what the step asked for before its fade.
    if (!form_->Closed()) form_->EndStep();
  } catch (...) {
    Stepped();
    throw;
  }
  Stepped();
}

void AppShell::KeepEvents() {
  lastStep_ = shell::Commands{.events = std::exchange(taken_, {}), .frame = false};
}

void AppShell::Step() {
  if (ended_) return;
  auto& f = *form_;
  try {
    platform::Event event;
    if (!idleAttached_) {
      // No focus: no frames, and the process sleeps until something happens.
      FollowForm();
      const bool woken = pf_.input.WaitEvent(event);
      passPadPresses();
      if (woken) HandleEvent(event);
    }
    while (!f.Closed() && PollEvent(event)) HandleEvent(event);
    if (!f.Closed() && idleAttached_ && f.Cx.dd.DirectDraw) {
      FollowForm();
      MovePointerByPad();
      DrawFrame();
      // A view shows its frames itself.
      if (!view_) {
        f.FlipFrame();
        demoWhenIdle();
      }
    } else {
      EndEvents();
    }
    watchAsked();
    endViewWhenOver();
  } catch (const std::exception& error) {
    AppException(error);
  }
  if (f.Closed()) Shutdown();
  if (observer_) observer_->AfterPass(f, ended_);
}

void AppShell::PumpEvents() {
  if (ended_) return;
  auto& f = *form_;
  try {
    platform::Event event;
    while (!f.Closed() && PollEvent(event)) HandleEvent(event);
    EndEvents();
    watchAsked();
    endViewWhenOver();
  } catch (const std::exception& error) {
    AppException(error);
  }
  if (f.Closed()) Shutdown();
  if (observer_) observer_->AfterPass(f, ended_);
}

void AppShell::FollowForm() {
  pad_.Follow(PadContextNow(), form_->Cx.bindings);
}

// Each event is taken with the pad following what the events before it did to the form.
bool AppShell::PollEvent(platform::Event& event) {
  FollowForm();
  const bool taken = pf_.input.PollEvent(event);
  passPadPresses();
  return taken;
}

void AppShell::passPadPresses() {
  for (const platform::PadButton button : pad_.TakePressedButtons()) {
    if (view_) view_->PadPressed(button);
  }
}

app::PadContext AppShell::PadContextNow() const {
  const auto& g = form_->G;
  if (screens::Asking(*form_)) return app::PadContext::Question;
  if (screens::TakesText(*form_)) {
    return screens::LetterGridShown(*form_) ? app::PadContext::LetterGrid : app::PadContext::Typing;
  }
  if (g.GameScreen != game::gsPlay) {
    return screens::FocusShown(*form_) ? app::PadContext::MenuFocus : app::PadContext::Menus;
  }
  return g.UseJoystick ? app::PadContext::PlayJoystick : app::PadContext::PlayKeyboard;
}

void AppShell::MovePointerByPad() {
  const auto shift = pad_.PointerShift();
  if (!shift.dx && !shift.dy) return;
  auto& g = form_->G;
  // The mouse never leaves the frame; the form keeps the pointer's picture inside it too.
  Take({.kind = shell::InputEvent::PointerMove,
        .x = std::clamp(g.MouseX + shift.dx, 0, shell::kScreenWidth - 1),
        .y = std::clamp(g.MouseY + shift.dy, 0, shell::kScreenHeight - 1)});
  pf_.screen.MovePointer(g.MouseX, g.MouseY);
}

void AppShell::HandleEvent(const platform::Event& event) {
  auto& f = *form_;
  if (!idleAttached_ &&
      (event.kind == platform::Event::Click || event.kind == platform::Event::KeyPress)) {
    // Without a window manager nothing else gives the window its focus back. The player cannot
    // see the screen the click or key would act on: it only wakes the game.
    pf_.screen.TakeFocus();
    focused_ = true;
    Resume();
    return;
  }
  switch (event.kind) {
    case platform::Event::KeyPress:
      Take({.kind = shell::InputEvent::KeyPress, .key = event.key, .place = event.place});
      break;
    case platform::Event::MouseMove:
      Take({.kind = shell::InputEvent::PointerMove, .x = event.x, .y = event.y});
      break;
    case platform::Event::Click:
      // The clock as the click comes: the weapons panel's timers start there.
      Take({.kind = shell::InputEvent::Click, .at = pf_.clock.Now()});
      break;
    case platform::Event::FocusLost:
      focused_ = false;
      idleAttached_ = false;
      break;
    case platform::Event::FocusGained:
      focused_ = true;
      Resume();
      break;
    case platform::Event::SurfacesLost:
      shell::LoseSurfaces(f.Cx.dd);
      break;
    case platform::Event::Quit:
      f.Close();
      break;
    case platform::Event::PadDown:
    case platform::Event::PadUp:
      // PadControls has made them keys and clicks already.
      break;
  }
}

void AppShell::Take(shell::InputEvent event) {
  if (view_) {
    taken_.push_back(event);
    // The pointer follows the mouse under the view, so that a click after it lands where the
    // player sees the mouse; the form takes nothing else meanwhile.
    if (event.kind == shell::InputEvent::PointerMove) form_->Take(event);
    return;
  }
  // The keys that may stay held through an answer are read as it comes, and only then.
  if (form_->AnswersQuestion(event)) {
    for (size_t i = 0; i < shell::kHeldThroughAnswer.size(); ++i) {
      event.pressesAtAnswer[i] = pf_.input.KeyPresses(shell::kHeldThroughAnswer[i]);
    }
  }
  taken_.push_back(event);
  inputSinceFrame_ = true;
  form_->Take(event);
}

void AppShell::AppException(const std::exception& error) {
  // The step that failed is over: what it had asked for was made before the box.
  if (!taken_.empty()) {
    KeepEvents();
    Stepped();
  }
  idleAttached_ = false;
  pf_.dialogs.MessageBox(_(kErrorCaption), ShownText(error));
  pad_.ReleaseAll();
  // Frames go on after the box only in a window that has the focus.
  idleAttached_ = focused_;
}

void AppShell::demoWhenIdle() {
  if (!demo_) return;
  const auto& g = form_->G;
  // Time counts on the main menu alone, from its last input on: the frame's own reading of the
  // clock, so that the machine is asked nothing more.
  if (g.GameScreen != game::gsMainMenu || g.QuitConfirm || screens::Asking(*form_)) {
    menuIdleSince_.reset();
    return;
  }
  if (!menuIdleSince_ || std::exchange(inputSinceFrame_, false)) menuIdleSince_ = lastStep_.now;
  if (lastStep_.now - *menuIdleSince_ < kDemoIdle) return;
  menuIdleSince_.reset();
  view_ = demo_();
}

void AppShell::watchAsked() {
  auto asked = std::exchange(form_->WatchAsked, std::nullopt);
  if (!asked || view_ || !watch_ || form_->Closed()) return;
  view_ = watch_(asked->path, asked->about);
}

void AppShell::endViewWhenOver() {
  if (!view_ || !view_->Over()) return;
  view_.reset();
  inputSinceFrame_ = false;
  menuIdleSince_.reset();
  form_->ShowAfresh();
}

void AppShell::Shutdown() {
  if (ended_) return;
  ended_ = true;
  view_.reset();
  auto& f = *form_;
  f.G.DifficultyName.clear();
  f.Cx.dd = shell::DisplayObjects{};
  pf_.screen.Close();
  pf_.audio.Shutdown();
}

int AppShell::Run() {
  if (!Start()) return 1;
  while (!ended_) Step();
  return 0;
}

}  // namespace tw::app
