// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up, the idle-driven frame loop, error boxes and the end of the program.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/LoopPass.h"
#include "app/MainForm.h"
#include "app/PadControls.h"
#include "platform/Platform.h"
#include "platform/text/Text.h"
#include "shell/Bindings.h"

namespace tw::app {

class AppShell {
 public:
  // userDir: where the player's files live, when not in dataDir.
  AppShell(platform::Platform& pf, platform::Fonts& fonts, const std::string& dataDir,
           uint32_t seed, const std::string& userDir = "");
  ~AppShell();

  // Reads the best scores, creates the form, brings the display up with its fade in and
  // attaches the frame loop. False when the program ended during start-up.
  bool Start();
  // Starts a recorded run instead: the display comes up at once, `restore` installs the state
  // the run started from, and the loop is attached without drawing, so that the next Step is
  // the run's first frame. False when the program ended or `restore` refused.
  bool StartReplay(const std::function<bool(TMainForm&)>& restore);
  // Told after every pass of the loop from now on.
  void ObservePasses(PassObserver& observer) { observer_ = &observer; }
  // One pass of the message loop: every pending event, then one frame when the loop is
  // attached (nothing is drawn while the window has no focus).
  void Step();
  // Handles the events already queued, without drawing (what happens between two frames).
  void PumpEvents();
  bool Ended() const { return ended_; }
  // Start, then Step until the end; the exit status.
  int Run();

  TMainForm& Form() { return *form_; }

  // The keys of the play actions the player chose before (the settings file), or that a
  // recorded run was played with; without them, Start binds the layout's defaults. Called
  // before Start; bindings that give two actions one key, or bind Escape or Enter, are not used.
  void UseBindings(const shell::Bindings& bindings) { chosen_ = bindings; }
  // What to remember of the bindings at the end: none while they are the layout's defaults.
  std::optional<shell::Bindings> BindingsToKeep() const;

 private:
  void HandleEvent(const platform::Event& event);
  // The pad follows the form: what it drives now and the keys of the play actions.
  void FollowForm();
  bool PollEvent(platform::Event& event);
  app::PadContext PadContextNow() const;
  void MovePointerByPad();
  void Resume();
  void AppException(const std::exception& error);
  void Shutdown();

  PassObserver* observer_ = nullptr;
  // The form reads the pad through the same keys, clicks and pointer as the keyboard and mouse.
  app::PadControls pad_;
  platform::Platform pf_;
  uint32_t seed_;
  std::unique_ptr<TMainForm> form_;
  std::optional<shell::Bindings> chosen_;
  std::optional<shell::Bindings> layoutDefaults_;  // known once the display is up
  bool idleAttached_ = false;
  bool focused_ = true;
  bool ended_ = false;
};

}  // namespace tw::app
