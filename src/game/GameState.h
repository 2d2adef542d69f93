// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every variable of the game, in three parts: what plays (the world), what outlives a game (the
// session) and what shows (the screen). One instance lives in the form; a test builds as many
// as it likes.

#include <cstdint>
#include <memory>
#include <string>

#include "game/EnemyGrid.h"
#include "game/EntityTable.h"
#include "game/Sprite.h"
#include "game/TableSizes.h"
#include "persist/Read_key.h"
#include "persist/SauvegardePartie.h"
#include "persist/SavedGame.h"
#include "persist/Score.h"
#include "platform/Platform.h"

namespace tw::game {

enum TGameScreen : uint8_t {
  gsMainMenu = 0,
  gsPlay = 1,
  gsBriefing = 2,
  gsGameOver = 3,
  gsCredits = 4,
  gsHelp = 5,
  gsBestScores = 6,
  gsOptions = 7,
  gsShop = 8,
  gsSlots = 9,
  gsKeys = 10,  // the keys of the play actions, reached from the options screen
  kScreenCount  // keep last: the screen table has one row for each screen above
};

// Millisecond time stamps; -1 is "not running" and always counts as expired.
using Timer = int64_t;
constexpr Timer kNotRunning = -1;
// More than `ms` have passed since `timer` (equal is not enough).
inline bool Elapsed(Timer timer, int64_t now, int64_t ms) {
  return now - timer > ms;
}

// What plays: the running game. Its saved part (level, score, stocks, fire modes) is its base:
// a saved game is loaded into it in one assignment and saved from it as it stands. The play
// rules change nothing else.
struct World : persist::SavedPlay {
  bool CanFire = false;
  bool CanBomb = false;
  bool PlayerDying = false;

  ShipTable Ships;  // slot 0: the submarine
  EntityTable<TSprite, kTableSize> PlayerShots;
  EntityTable<TSprite, kTableSize> LaserBeams;
  EntityTable<TSprite, kTableSize> EnemyShots;
  EntityTable<TSprite, kBonusSlots> AirBonuses;
  EntityTable<TSprite, kBonusSlots> MoneyBonuses;
  EntityTable<TExplosion, kExplosionSlots> Explosions;
  // Not a variable of the game: where the enemies are, so that shots and beams find the ones
  // they touch without trying all 4200 slots.
  std::unique_ptr<EnemySearch> EnemyHits = std::make_unique<EnemyGrid>();

  int Speed = 0;
  int ScrollX = 0;
  int BossCount = 0;
  int BossX = 0, BossY = 0;
  bool InvincibleActive = false;
  bool SuperFastActive = false;
  bool LaserActive = false;
  bool DeathNoHealth = false, DeathNoAir = false, DeathNoAmmo = false, DeathCollision = false;
  bool GameEnding = false;
  bool GameWon = false;
  bool WinnerSoundPlayed = false;
  bool Paused = false;
  bool Moving = false;
  // The submarine blinks for a few frames once it has lost health. Drawing only: neither is a
  // play variable (screens/Fields.h leaves them out), so recorded runs are not changed by them.
  int HealthLastDrawn = 0;
  int HitFlashFrames = 0;
  platform::JoyReading JoyInfo{};
  uint16_t JoyX = 0, JoyY = 0;

  Timer BriefingTimer = kNotRunning;
  Timer AirDrainTimer = kNotRunning;
  Timer AirRefillTimer = kNotRunning;
  Timer FuelTimer = kNotRunning;
  Timer DeathTimer = kNotRunning;
  Timer InvincibleTimer = 0;
  Timer SuperFastTimer = 0;
  Timer LaserTimer = 0;
  Timer LevelEndTimer = kNotRunning;
  Timer GameEndTimer = 0;

  TSprite* Submarine() { return Ships[0]; }
  const TSprite* Submarine() const { return Ships[0]; }
};

// What outlives a game: the controls chosen, the game the slots screen saves or starts, the
// texts the player types and the player's two files (best scores, saved games) as last read.
struct Session {
  // userDir: the folder of the player's files, with its trailing '/'.
  explicit Session(const std::string& userDir)
      : Scores(userDir + "MeilleurScore.txt"), Slots(userDir + "Partie.txt") {}

  bool UseKeyboard = true;
  bool UseJoystick = false;
  bool GameInProgress = false;
  int SlotIndex = 5;
  std::string DifficultyName;
  persist::TypedTexts Keys;
  persist::Score Scores;
  persist::SauvegardePartie Slots;
};

// What shows: the screen and what the menus keep between frames.
struct ScreenState {
  // A value above 9 draws an empty frame. Only the program's top changes it, to the screen a
  // step names (shell::Context::GoTo).
  uint8_t GameScreen = gsMainMenu;
  int MouseX = 0, MouseY = 0;
  bool QuitConfirm = false;
  int HelpPage = 0;
};

// Every variable of the game, for the form, the simulator and the tests.
struct GameState : World, Session, ScreenState {
  explicit GameState(const std::string& userDir) : Session(userDir) {}
};

// Levels 4, 8, ..., 40: one boss instead of ordinary enemies.
inline bool BossLevel(const World& g) {
  return g.Level % 4 == 0;
}

}  // namespace tw::game
