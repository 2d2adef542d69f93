// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppShell.h"

#include "platform/Translate.h"
#include "shell/Display.h"

namespace tw::app {

namespace {
constexpr const char* kModeCaption = N_("Unsupported Display Mode Error");
constexpr const char* kModeText =
    N_("The installed DirectX drivers do not support a display mode of: 800 X 600, 8 bit color");
constexpr const char* kErrorCaption = N_("Erreur");
}  // namespace

AppShell::AppShell(platform::Platform& pf, platform::Fonts& fonts, const std::string& dataDir,
                   uint32_t seed, const std::string& userDir)
    : pf_(pf),
      seed_(seed),
      form_(std::make_unique<TMainForm>(pf, fonts, dataDir, userDir.empty() ? dataDir : userDir)) {}

AppShell::~AppShell() {
  if (!ended_) Shutdown();
}

bool AppShell::Start() {
  auto& f = *form_;
  // The game does not start without a readable best-scores file.
  try {
    f.Scores.LoadBestScores();
  } catch (const std::exception& error) {
    pf_.dialogs.MessageBox(_(kErrorCaption), error.what());
    ended_ = true;
    return false;
  }
  f.FormCreate(seed_);
  try {
    if (!shell::OpenDisplay(f.Cx.dd, pf_, f.Cx.dataDir)) {
      pf_.dialogs.MessageBox(_(kModeCaption), _(kModeText));
      Shutdown();
      return false;
    }
    f.DrawFrame();
    shell::FadeScreen(f.Cx.dd, pf_, true, 100);
    Resume();
  } catch (const std::exception& error) {
    // A display that did not come up cannot show anything: the box, then the end.
    pf_.dialogs.MessageBox(_(kErrorCaption), error.what());
    Shutdown();
    return false;
  }
  return !ended_;
}

void AppShell::Resume() {
  shell::RestoreSurfaces(form_->Cx.dd, form_->Cx.dataDir);
  idleAttached_ = true;
  form_->DrawFrame();
}

void AppShell::Step() {
  if (ended_) return;
  auto& f = *form_;
  try {
    platform::Event event;
    if (!idleAttached_) {
      // No focus: no frames, and the process sleeps until something happens.
      if (pf_.input.WaitEvent(event)) HandleEvent(event);
    }
    while (!f.Closed() && pf_.input.PollEvent(event)) HandleEvent(event);
    if (!f.Closed() && idleAttached_ && f.Cx.dd.DirectDraw) {
      f.DrawFrame();
      f.FlipFrame();
    }
  } catch (const std::exception& error) {
    AppException(error);
  }
  if (f.Closed()) Shutdown();
}

void AppShell::PumpEvents() {
  if (ended_) return;
  auto& f = *form_;
  try {
    platform::Event event;
    while (!f.Closed() && pf_.input.PollEvent(event)) HandleEvent(event);
  } catch (const std::exception& error) {
    AppException(error);
  }
  if (f.Closed()) Shutdown();
}

void AppShell::HandleEvent(const platform::Event& event) {
  auto& f = *form_;
  switch (event.kind) {
    case platform::Event::KeyPress:
      f.FormKeyDown(event.key);
      break;
    case platform::Event::MouseMove:
      f.FormMouseMove(event.x, event.y);
      break;
    case platform::Event::Click:
      f.FormClick();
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
  }
}

void AppShell::AppException(const std::exception& error) {
  idleAttached_ = false;
  pf_.dialogs.MessageBox(_(kErrorCaption), error.what());
  // Frames go on after the box only in a window that has the focus.
  idleAttached_ = focused_;
}

void AppShell::Shutdown() {
  if (ended_) return;
  ended_ = true;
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
