// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every screen reads and changes: the machine and the game state, the player's files
// included.
// The program's window (app/) owns one and adds the event handlers on top.

#include <memory>
#include <optional>
#include <string>

#include "game/GameState.h"
#include "screens/Focus.h"
#include "screens/Notice.h"
#include "screens/Question.h"
#include "shell/Context.h"
#include "shell/LetterGrid.h"

namespace tw::screens {

struct Form {
  // dataDir: the pictures and sounds; userDir: the player's two text files (each with its
  // trailing '/'). A game run from its build folder uses one folder for both.
  Form(platform::Platform& pf, platform::Fonts& fonts, std::string dataDir,
       const std::string& userDir);

  shell::Context Cx;
  std::unique_ptr<game::GameState> state;  // large: it holds the object tables
  game::GameState& G;
  PendingQuestion Asking;
  // The keys screen's action that waits for its key, if any.
  std::optional<shell::Action> AwaitedAction;
  // Why the player's last request was refused, for a second.
  Notice Told;
  // The letter grid of a screen that takes text. Hidden again as each screen opens
  // (app/MainForm), so no run needs it kept: a run starts on no screen that takes text.
  shell::LetterGrid Grid;
  // The file name of the run of the game just over, in replays/ (the recorder sets it once the
  // run is written): its score's row names it. Empty when the game was not recorded.
  std::string FinishedRun;
  // A recorded run the player asked to watch, for the program's top to play once the step is
  // over: its path and the line that says whose run it is.
  struct RunToWatch {
    std::string path, about;
  };
  std::optional<RunToWatch> WatchAsked;
  MenuFocus Focus;
};

}  // namespace tw::screens
