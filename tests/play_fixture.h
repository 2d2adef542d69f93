// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game standing on the play screen, for the tests of the play rules: every sound file exists
// (so each sound call is logged), the level is chosen, and enemies come only when a test puts
// them there unless it lets the spawner run.

#include <string>

#include "TestGame.h"
#include "game/GameStart.h"
#include "game/GameState.h"

namespace tw::test {

class PlayTest {
 public:
  // Starts a quick-start game changed to `level`, and plays through its briefing.
  explicit PlayTest(int level = 3, uint32_t seed = 1);

  TestGame game;
  game::GameState& g() { return game.g(); }
  shell::Context& cx() { return game.f().Cx; }
  game::TSprite& Sub() { return *g().Submarine(); }
  int64_t Now() { return game.h.Now(); }

  void Frames(int n = 1) { game.Frames(n); }
  // Enemy creation stops (the flag the end of the last level sets); nothing else in play
  // reads it.
  void NoSpawns() { g().GameEnding = true; }
  // A still enemy with a 76 x 46 hit box from (x + 3, y + 3), its HitRect already set.
  game::TSprite& AddEnemy(int x, int y);
  // An effect whose timer never runs out during a test.
  void KeepInvincible();
  // How many times the audio log holds `line` since the last ClearAudioLog, once the sounds a
  // rule called outside a frame has asked for are played.
  int Count(const std::string& line);
  // Holds `key` for exactly one frame.
  void Press(int key);
};

// The sound files as the game loads them, for log lines such as "PlaySound explosion.wav".
inline const char* kExplosionSound = "PlaySound explosion.wav";
inline const char* kShotSound = "PlaySound tir_joueur.wav";

}  // namespace tw::test
