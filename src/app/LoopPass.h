// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A pass of the program's loop, as those above the program's top see it: the recorder of runs
// follows the game from pass to pass without the loop knowing what it does.

namespace tw::app {

class TMainForm;

// A frame, or the events handled between two frames.
enum class LoopPass { Frame, Events };

class PassObserver {
 public:
  // After each pass; `ended` once the program has ended.
  virtual void AfterPass(LoopPass pass, TMainForm& f, bool ended) = 0;

 protected:
  ~PassObserver() = default;
};

}  // namespace tw::app
