// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one window: its state, its event handlers and the frame of every screen.

#include <memory>
#include <string>

#include "game/GameState.h"
#include "persist/Read_key.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "shell/Context.h"

namespace tw::screens {

class TMainForm {
 public:
  // dataDir: the pictures and sounds; userDir: the player's two text files (each with its
  // trailing '/'). A game run from its build folder uses one folder for both.
  TMainForm(platform::Platform& pf, platform::Fonts& fonts, std::string dataDir,
            const std::string& userDir);

  shell::Context Cx;
  std::unique_ptr<game::GameState> state;  // large: it holds the object tables
  game::GameState& G;
  persist::TypedTexts Keys;
  persist::Score Scores;
  persist::SauvegardePartie Slots;

  // Opens the sound table, seeds the random generator, shows the main menu.
  void FormCreate(uint32_t seed);
  // Escape, on any screen: fade to black, then the window closes.
  void FormKeyDown(int key);
  void FormMouseMove(int x, int y);
  // Every click runs the blocks of every screen, in a fixed order.
  void FormClick();
  // Fills the back buffer with index 0, then runs the frame of the current screen.
  void DrawFrame();
  void FlipFrame();
  // The fade to black, then the end of the program.
  void CloseWithFade();

  bool Closed() const { return closed_; }
  void Close() { closed_ = true; }

 private:
  bool closed_ = false;
};

}  // namespace tw::screens
