// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Player.h"
#include "game/Saturating.h"

namespace tw::game {

namespace {

// Runs the submarine's air and fuel down with time, each on its own timer, and holds the speed at
// 2 once fuel is down to 3. Air and fuel stand still while the player is dying.
constexpr int kSurfaceY = 100;  // above it air returns, below it air drains

void startIfIdle(Timer& timer, int64_t now) {
  if (timer == kNotRunning) timer = now;
}

}  // namespace

void AirAndFuel(World& g, shell::Context& cx) {
  const int64_t now = cx.in.now;
  startIfIdle(g.AirDrainTimer, now);
  startIfIdle(g.AirRefillTimer, now);
  startIfIdle(g.FuelTimer, now);
  startIfIdle(g.DeathTimer, now);
  const TSprite* sub = g.Submarine();
  if (!g.PlayerDying && sub) {
    if (g.Air >= 0 && sub->Y > kSurfaceY && Elapsed(g.AirDrainTimer, now, 700)) {
      // From 0 this still goes to -2, and the test on Air then stops it.
      g.Air -= 2;
      g.AirDrainTimer = now;
    }
    if (g.Air <= 40 && sub->Y < kSurfaceY && Elapsed(g.AirRefillTimer, now, 900)) {
      // 40 still passes the test, so refilling alone tops out at 41.
      g.Air += 1;
      g.AirRefillTimer = now;
    }
  }
  if (!g.PlayerDying && Elapsed(g.FuelTimer, now, 1500)) {
    AddClamped(g.Fuel, -1);
    g.FuelTimer = now;
  }
  if (g.Fuel <= 3) g.Speed = 2;
}

}  // namespace tw::game
