// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Something that has the window for a while inside the program's own loop (a recorded run
// watched, a demo): the loop gives it each step's Commands instead of the form, one frame a
// step, so that whatever drives the loop (the machine, the simulator's script) drives it too.

#include <cstdint>
#include <string>

#include "platform/Platform.h"
#include "shell/Commands.h"

namespace tw::app {

// Where a watched run is, for the simulator's dump.
struct ViewState {
  std::string run;  // the run's file name
  uint32_t frame = 0, frames = 0;
  int speed = 1;
  bool paused = false;
};

class SteppedView {
 public:
  virtual ~SteppedView() = default;
  // One step of the loop: the events taken since the last one, then for a frame the view's
  // next frame.
  virtual void Step(const shell::Commands& step) = 0;
  // A pad button went down (the pad's buttons are no keys or clicks of the view's own).
  virtual void PadPressed(platform::PadButton button) = 0;
  // The view is over: the window goes back to the form.
  virtual bool Over() const = 0;
  virtual ViewState State() const = 0;
};

}  // namespace tw::app
