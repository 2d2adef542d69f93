// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game on the headless back end, started from a data folder and standing on the screen
// a benchmark wants to time. Shared by the benchmarks and the scan agreement test.

#include <memory>
#include <string>

#include "app/AppShell.h"
#include "app/MainForm.h"
#include "platform/headless/Headless.h"
#include "platform/text/Text.h"
#include "runs/GameRecording.h"

namespace tw::bench {

class BenchGame {
 public:
  // Starts the program (its fade in takes no real time on the headless clock). userDir: where
  // the player's two text files are, when not in dataDir.
  BenchGame(const std::string& dataDir, uint32_t seed = 1, const std::string& userDir = "");

  platform::Headless h;
  std::unique_ptr<platform::Fonts> fonts;
  std::unique_ptr<runs::GameRecording> recording;
  std::unique_ptr<app::AppShell> shell;

  app::TMainForm& f() { return shell->Form(); }
  game::GameState& g() { return shell->Form().G; }
  shell::Context& cx() { return shell->Form().Cx; }

  // A quick-start game changed to `level`, played through its briefing onto the play screen.
  void Play(int level);
};

}  // namespace tw::bench
