// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/LevelFlow.h"

#include "game/Explosions.h"
#include "game/PlayLimits.h"
#include "game/Playfield.h"
#include "game/Saturating.h"

namespace tw::game {

namespace {

// The submarine explodes; the life is lost when the death delay is over.
void destroySubmarine(World& g, shell::Context& cx) {
  if (TSprite* sub = g.Submarine()) {
    sub->Alive = false;
    AddExplosion(g, cx, sub->X, sub->Y);
  }
  g.DeathTimer = cx.in.now;
  g.PlayerDying = true;
}

}  // namespace

void LoseLife(World& g, shell::Context& cx) {
  // Lives counts spares: from 3, three deaths bring it to 0 and a fourth ends the game.
  if (g.Lives <= 0) {
    cx.GoTo(gsGameOver);
    cx.PlaySound(shell::SndApplause);
  } else {
    AddClamped(g.Lives, -1);
    cx.GoTo(gsBriefing);
  }
}

bool EndOfLevelCheck(World& g, shell::Context& cx) {
  if (g.ShipsToSink < 0) g.ShipsToSink = 0;
  const int64_t now = cx.in.now;
  if (g.ShipsToSink <= 0 && g.LevelEndTimer == kNotRunning) {
    g.LevelEndTimer = now;
    ResetPlayfield(g, true);
  }
  // A timer that is not running counts as elapsed, so the ship count is what keeps the level going
  // while ships remain.
  if (!Elapsed(g.LevelEndTimer, now, 1000) || g.ShipsToSink > 0) return false;
  if (g.Level < kLastLevel) {
    AddClamped(g.Level, 1);
    // Uses the level just raised: leaving level 3 gives level 4 with 12 to sink, and the shop
    // comes next.
    g.ShipsToSink = Clamped(int64_t{3} * g.Level);
    cx.GoTo(BossLevel(g) ? gsShop : gsBriefing);
    return true;
  }
  if (g.GameEndTimer == kNotRunning) g.GameEndTimer = now;
  if (Elapsed(g.GameEndTimer, now, 3000)) {
    cx.GoTo(gsGameOver);
  } else if (!g.GameEnding) {
    ResetPlayfield(g, false);
    g.GameEnding = true;
  }
  return false;
}

void Deaths(World& g, shell::Context& cx) {
  if (g.Health <= 0) {
    destroySubmarine(g, cx);
    // Refilled at once: left at zero, the next frame would blow up the submarine again and restart
    // DeathTimer, putting off the loss of the life each time.
    g.Health = kFullHealth;
    g.DeathNoHealth = true;
  }
  if (g.Air <= 0) {
    destroySubmarine(g, cx);
    g.Air = kFullAir;
    g.DeathNoAir = true;
  }
  if (g.Missiles <= 0) {
    LoseLife(g, cx);
    g.DeathNoAmmo = true;
  }
  if (g.PlayerDying && Elapsed(g.DeathTimer, cx.in.now, 1100)) {
    g.PlayerDying = false;
    LoseLife(g, cx);
  }
}

}  // namespace tw::game
