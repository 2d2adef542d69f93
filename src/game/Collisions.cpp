// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Collisions.h"

#include "game/Bonuses.h"
#include "game/Explosions.h"
#include "game/PlayLimits.h"
#include "game/Saturating.h"

namespace tw::game {

namespace {

// Every hit of a shot or beam restarts the end-of-level wait, so a level ends a little over a
// second after its last hit.
void noteHit(World& g) {
  g.LevelEndTimer = kNotRunning;
}

// Shared by shots and beams against ordinary enemies. The weapon dies here, yet its caller's loop
// goes on, so one shot over two enemies sinks both and scores twice.
void sinkEnemy(World& g, shell::Context& cx, TSprite& weapon, TSprite& enemy, int moneyChance) {
  AddExplosion(g, cx, enemy.X, enemy.Y);
  weapon.Alive = false;
  enemy.Alive = false;
  AddClamped(g.ShipsToSink, -1);
  // The product is made in 64 bits so that a huge Level cannot overflow before the clamp; level 3
  // gives 150.
  AddClamped(g.Score, int64_t{g.Level} * 50);
  if (cx.random(100) < moneyChance) SpawnMoneyBonus(g, cx);
}

}  // namespace

void PlayerShotAgainstEnemies(World& g, shell::Context& cx, TSprite& shot) {
  // Nothing done for a hit moves, frees or creates an enemy, so they can all be found first.
  for (int i : g.EnemyHits->Hits(g.Ships, shot.HitRect)) {
    TSprite& enemy = *g.Ships[i];
    // The boss is not killed by a shot: on its level ShipsToSink counts hits, not enemies, and the
    // explosion goes where the shot is.
    if (BossLevel(g)) {
      shot.Alive = false;
      g.BossX = enemy.X;
      g.BossY = enemy.Y;
      AddClamped(g.ShipsToSink, -1);
      AddClamped(g.Score, int64_t{g.Level} * 10);
      AddExplosion(g, cx, shot.X, shot.Y);
    } else {
      sinkEnemy(g, cx, shot, enemy, 5);
    }
    noteHit(g);
  }
}

void LaserAgainstEnemies(World& g, shell::Context& cx, TSprite& beam) {
  for (int i : g.EnemyHits->Hits(g.Ships, beam.HitRect)) {
    // A beam that hits the boss stays alive and scores nothing, but still restarts the wait.
    if (!BossLevel(g)) sinkEnemy(g, cx, beam, *g.Ships[i], 3);
    noteHit(g);
  }
}

void EnemyShotAgainstSubmarine(World& g, TSprite& shot) {
  const TSprite* sub = g.Submarine();
  if (sub && Collide(sub->HitRect, shot.HitRect) && !g.InvincibleActive) {
    shot.Alive = false;
    AddClamped(g.Health, -2);
  }
}

// An invincible submarine gives false, so the enemy carries on with its turn. Otherwise the
// submarine dies; an ordinary enemy dies with it and scores, without lowering ShipsToSink, while
// the boss stays.
bool EnemyTouchesSubmarine(World& g, shell::Context& cx, TSprite& enemy) {
  TSprite* sub = g.Submarine();
  if (!sub || !Collide(sub->HitRect, enemy.HitRect) || g.InvincibleActive) return false;
  if (BossLevel(g)) {
    AddExplosion(g, cx, sub->X, sub->Y);
  } else {
    AddClamped(g.Score, int64_t{g.Level} * 50);
    AddExplosion(g, cx, enemy.X, enemy.Y);
    AddExplosion(g, cx, sub->X, sub->Y);
    enemy.Alive = false;
  }
  sub->Alive = false;
  g.DeathTimer = cx.in.now;
  g.PlayerDying = true;
  g.DeathCollision = true;
  return true;
}

void AirBonusAgainstSubmarine(World& g, TSprite& bonus) {
  const TSprite* sub = g.Submarine();
  if (!sub || !Collide(sub->HitRect, bonus.HitRect)) return;
  AddClamped(g.Score, int64_t{g.Level} * 50);
  // Set to the cap, not added to, whatever was left.
  g.Air = kPlayAirCap;
  bonus.Alive = false;
}

void MoneyBonusAgainstSubmarine(World& g, shell::Context& cx, TSprite& bonus) {
  const TSprite* sub = g.Submarine();
  if (!sub || !Collide(sub->HitRect, bonus.HitRect)) return;
  // Gives 0, 10, 20, 30 or 40, so a bonus may be worth nothing.
  AddClamped(g.Money, 10 * cx.random(5));
  bonus.Alive = false;
}

}  // namespace tw::game
