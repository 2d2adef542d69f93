// SPDX-License-Identifier: GPL-3.0-or-later
#include "play_fixture.h"

#include <algorithm>
#include <fstream>

#include "game/Enemies.h"
#include "shell/Audio.h"

namespace tw::test {

PlayTest::PlayTest(int level, uint32_t seed) : game(seed, false) {
  for (const shell::SoundFile& file : shell::kSoundFiles) {
    std::ofstream(game.data.path() / file.path) << "x";
  }
  game.shell->Start();
  persist::SavedPlay v = game::QuickStart;
  v.Level = level;
  v.ShipsToSink = 3 * level;
  game.StartGame(v);
  // The 400 frames bound the wait, so a briefing that does not end cannot hang the tests.
  for (int i = 0; i < 400 && g().GameScreen != game::gsPlay; ++i) game.Frames(1);
  game.ClearAudioLog();
}

game::TSprite& PlayTest::AddEnemy(int x, int y) {
  // The search starts at slot 1 because slot 0 is the submarine's.
  game::TSprite& e = *g().Ships.Create(1, game::kLastSlot);
  game::Place(e, game::kEnemyC, x, y, 0, 0, game.h.Now());
  // Both steps are 0, so this sets the hit box without shifting the enemy.
  e.Move();
  return e;
}

void PlayTest::KeepInvincible() {
  g().InvincibleActive = true;
  // With its start far in the future, the effect's elapsed time stays negative.
  g().InvincibleTimer = Now() + 1000000000;
}

int PlayTest::Count(const std::string& line) {
  shell::Deliver(cx());
  return static_cast<int>(std::count(game.h.audioLog.begin(), game.h.audioLog.end(), line));
}

void PlayTest::Press(int key) {
  game.Hold(key);
  game.Frames(1);
  game.Release(key);
}

}  // namespace tw::test
