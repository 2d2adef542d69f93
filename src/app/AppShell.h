// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Start-up, the idle-driven frame loop, error boxes and the end of the program.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/MainForm.h"
#include "app/PadControls.h"
#include "app/StepObserver.h"
#include "app/SteppedView.h"
#include "platform/Platform.h"
#include "platform/text/Text.h"
#include "shell/Bindings.h"
#include "shell/Commands.h"
#include "shell/Controller.h"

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
  // Told after every step and every pass of the loop from now on.
  void ObserveSteps(StepObserver& observer) { observer_ = &observer; }
  // One pass of the message loop: one step of every pending event, then one frame when the loop
  // is attached (nothing is drawn while the window has no focus, and the events are a step of
  // their own).
  void Step();
  // Handles the events already queued as one step, without drawing (what happens between two
  // frames).
  void PumpEvents();
  // Ends the step in progress with a frame: reads the frame's commands and runs the current
  // screen's frame over the events taken since the last step. Step calls it; the benchmarks time
  // it alone.
  void DrawFrame();
  bool Ended() const { return ended_; }
  // Start, then Step until the end; the exit status.
  int Run();

  TMainForm& Form() { return *form_; }
  static constexpr uint32_t kDemoIdle = 60000;
  // `demo` starts a demo on the window after the main menu has had no input for kDemoIdle ms
  // (none when there is none to play); the loop then steps it until it is over.
  void PlayDemosWith(std::function<std::unique_ptr<SteppedView>()> demo) {
    demo_ = std::move(demo);
  }
  // `watch` plays a recorded run the player asked for (its path, and the line that says whose
  // it is) on the window; the loop steps it until it is over (none when it cannot play).
  void WatchRunsWith(
      std::function<std::unique_ptr<SteppedView>(const std::string&, const std::string&)> watch) {
    watch_ = std::move(watch);
  }
  // What has the window instead of the form, if anything.
  const SteppedView* View() const { return view_.get(); }

  // The Commands of the last step that ended (its events and, for a frame, its readings):
  // TMainForm::Step given them over the state before that step does that step again.
  const shell::Commands& LastStep() const { return lastStep_; }

  // The keys of the play actions the player chose before (the settings file), or that a
  // recorded run was played with; without them, Start binds the layout's defaults. Called
  // before Start; bindings that give two actions one key, or bind Escape or Enter, are not used.
  void UseBindings(const shell::Bindings& bindings) { chosen_ = bindings; }
  // What to remember of the bindings at the end: none while they are the layout's defaults.
  std::optional<shell::Bindings> BindingsToKeep() const;

 private:
  void HandleEvent(const platform::Event& event);
  // An event of the step in progress, with what the machine says as it comes.
  void Take(shell::InputEvent event);
  // Ends a step of the events taken, when there are any, without a frame (also the step that
  // closed the window).
  void EndEvents();
  // The events taken so far as the last step, one without a frame.
  void KeepEvents();
  // The pad follows the form: what it drives now and the keys of the play actions.
  void FollowForm();
  bool PollEvent(platform::Event& event);
  app::PadContext PadContextNow() const;
  void MovePointerByPad();
  void Resume();
  void AppException(const std::exception& error);
  // Starts the demo when the main menu has waited for it long enough.
  void demoWhenIdle();
  // The run the step asked to watch, once the step is over.
  void watchAsked();
  // The form has the window again once the view is over.
  void endViewWhenOver();
  // The pad's buttons pressed since the last look, to the view that has the window.
  void passPadPresses();
  void Shutdown();

  // The step that just ended (lastStep_) goes to the observer.
  void Stepped();

  StepObserver* observer_ = nullptr;
  // The form reads the pad through the same keys, clicks and pointer as the keyboard and mouse.
  app::PadControls pad_;
  platform::Platform pf_;
  uint32_t seed_;
  std::unique_ptr<TMainForm> form_;
  // The frame's readings, with the edges of the play actions from the last frame.
  shell::Controller controller_;
  // The events the form has taken since the last step ended.
  std::vector<shell::InputEvent> taken_;
  shell::Commands lastStep_;
  std::optional<shell::Bindings> chosen_;
  std::optional<shell::Bindings> layoutDefaults_;  // known once the display is up
  std::function<std::unique_ptr<SteppedView>()> demo_;
  std::function<std::unique_ptr<SteppedView>(const std::string&, const std::string&)> watch_;
  // While it lives it has the window: the steps are its own, and the form takes none.
  std::unique_ptr<SteppedView> view_;
  // When the main menu's wait for the demo began, in the frames' time; none off the menu.
  std::optional<uint32_t> menuIdleSince_;
  bool inputSinceFrame_ = false;  // an event taken since the last frame's look at the idle time
  bool idleAttached_ = false;
  bool focused_ = true;
  bool ended_ = false;
};

}  // namespace tw::app
