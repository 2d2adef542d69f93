// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The steps of the program's loop, as those above the program's top see them: the recorder of
// runs follows the game from step to step without the loop knowing what it does.

#include "shell/Commands.h"

namespace tw::app {

class TMainForm;

class StepObserver {
 public:
  // After each step the form took, with its Commands (TMainForm::Step given them over the
  // state before the step does the step again), also a step that failed.
  virtual void AfterStep(const shell::Commands& step, TMainForm& f) = 0;
  // After each pass of the loop; `ended` once the program has ended.
  virtual void AfterPass(TMainForm& f, bool ended) = 0;

 protected:
  ~StepObserver() = default;
};

}  // namespace tw::app
