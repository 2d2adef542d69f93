// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/PlayFrame.h"

#include <algorithm>

#include "game/Bonuses.h"
#include "game/Collisions.h"
#include "game/Enemies.h"
#include "game/Explosions.h"
#include "game/LevelFlow.h"
#include "game/PlayLimits.h"
#include "game/Player.h"
#include "game/SpriteKind.h"
#include "game/StatusDisplay.h"

namespace tw::game {

namespace {

// Samples that land on this channel are cut off by every play frame.
constexpr int kSilencedChannel = 13;
constexpr uint32_t kPauseWaitMs = 200;

void expireEffects(World& g, shell::Context& cx) {
  const int64_t now = cx.in.now;
  if (Elapsed(g.InvincibleTimer, now, 5000)) g.InvincibleActive = false;
  if (Elapsed(g.SuperFastTimer, now, 7000)) g.SuperFastActive = false;
  if (Elapsed(g.LaserTimer, now, 7000)) g.LaserActive = false;
}

// The next slot at or after `from` where a player shot or an enemy shot sits.
int nextShotPair(const World& g, int from) {
  return std::min(g.PlayerShots.Next(from), g.EnemyShots.Next(from));
}

// Player shot i, then enemy shot i, then the end-of-level check, for i from 0 to 4200. Between
// two occupied pairs nothing changes, so the checks after the empty pairs in between are made
// once, just before the next occupied pair (or after the last one).
void updateShots(World& g, shell::Context& cx) {
  int checked = -1;  // the last pair whose check has been made
  for (int i = nextShotPair(g, 0);; i = nextShotPair(g, i + 1)) {
    if (i > checked + 1 && EndOfLevelCheck(g, cx)) return;
    if (i >= kTableSize) return;
    if (g.PlayerShots.Occupied(i)) {
      TSprite& shot = *g.PlayerShots[i];
      shot.Move();
      PlayerShotAgainstEnemies(g, cx, shot);
      EndVisit(g.PlayerShots, i, cx);
    }
    if (g.EnemyShots.Occupied(i)) {
      TSprite& shot = *g.EnemyShots[i];
      shot.Move();
      EnemyShotAgainstSubmarine(g, shot);
      EndVisit(g.EnemyShots, i, cx);
    }
    if (EndOfLevelCheck(g, cx)) return;
    checked = i;
  }
}

void updateLaserBeams(World& g, shell::Context& cx) {
  for (int i = g.LaserBeams.Next(0); i < kTableSize; i = g.LaserBeams.Next(i + 1)) {
    TSprite& beam = *g.LaserBeams[i];
    beam.Move();
    LaserAgainstEnemies(g, cx, beam);
    EndVisit(g.LaserBeams, i, cx);
  }
}

void capBars(World& g) {
  g.Air = std::min(g.Air, kPlayAirCap);
  g.Health = std::min(g.Health, kFullHealth);
  g.Fuel = std::min(g.Fuel, kFullFuel);
  if (BossLevel(g)) g.ShipsToSink = std::min(g.ShipsToSink, kBossLifeCap);
}

// The music stays silent until the next game starts; the fanfare plays once.
void celebrateWin(World& g, shell::Context& cx) {
  cx.StreamStop(shell::StreamMusic);
  if (!g.WinnerSoundPlayed) {
    g.WinnerSoundPlayed = true;
    cx.PlaySound(shell::SndWinner);
  }
}

// The wait keeps one press from toggling twice; a longer press toggles again.
void togglePause(World& g, shell::Context& cx) {
  g.Paused = !g.Paused;
  cx.Wait(kPauseWaitMs);
}

// The last level is won once its ships are all sunk; the celebration starts next frame.
void decideWin(World& g) {
  if (g.Level >= kLastLevel && g.ShipsToSink <= 0) g.GameWon = true;
}

}  // namespace

void PlayFrame(GameState& g, shell::Context& cx) {
  cx.StopChannel(kSilencedChannel);
  // The background covers the whole frame; paused, or without a background, it starts black.
  if (g.Paused || !ScrollBackground(g, cx)) cx.ClearFrame();
  if (!g.Paused) {
    if (g.Submarine()) {
      if (g.UseKeyboard) KeyboardControl(g, cx);
      if (g.UseJoystick) JoystickControl(g, cx);
      LimitSubmarine(g);
      DrawWeaponsPanel(g, cx);
      cx.SetPointer(platform::Pointer::Arrow);
      DrawStockCounts(g, cx);
      expireEffects(g, cx);
    }
    if (g.ShipsToSink > 0) SpawnEnemies(g, cx);
    // From here to the ships update the enemies stand still: one index serves every shot and
    // beam of the frame.
    g.EnemyHits->Prepare(g.Ships);
    updateShots(g, cx);
    updateLaserBeams(g, cx);
    UpdateExplosions(g, cx);
    UpdateBonuses(g, cx);
    UpdateShips(g, cx);
    if (BossLevel(g) && g.ShipsToSink <= 0) BossFinalExplosions(g, cx);
    DrawBars(g, cx);
    capBars(g);
    AirAndFuel(g, cx);
    if (cx.in.Held(shell::Action::Abandon)) cx.GoTo(gsMainMenu);
    Deaths(g, cx);
    g.GameInProgress = true;
  }
  if (g.GameWon) celebrateWin(g, cx);
  decideWin(g);
  DrawStatusTexts(g, cx);
  if (cx.in.Held(shell::Action::Pause)) togglePause(g, cx);
  // A game that has just ended, or is won, is not saved: its score has been or will be
  // recorded, and playing its save would record it again.
  if (cx.in.Held(shell::Action::Save) && cx.ScreenAfterStep(gsPlay) != gsGameOver && !g.GameWon) {
    cx.GoTo(gsSlots);
  }
}

}  // namespace tw::game
