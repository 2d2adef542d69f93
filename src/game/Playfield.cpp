// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Playfield.h"

#include "game/PlayLimits.h"

namespace tw::game {

// Clearing from slot 1 spares the submarine in slot 0. The full reset also empties the shot, bonus
// and explosion tables and readies the bars and flags.
void ResetPlayfield(World& g, bool enemiesOnly) {
  g.Ships.Clear(1, kLastSlot);
  if (enemiesOnly) return;
  g.PlayerShots.Clear(0, kLastSlot);
  g.LaserBeams.Clear(0, kLastSlot);
  g.EnemyShots.Clear(0, kLastSlot);
  g.AirBonuses.Clear(0, kBonusSlots - 1);
  g.MoneyBonuses.Clear(0, kBonusSlots - 1);
  g.Explosions.Clear(0, kExplosionSlots - 1);
  // An empty bar refills; one at 1 to 7 rises to 10, so 5 becomes 10 while 8 stays.
  if (g.Air <= 0) g.Air = kFullAir;
  if (g.Air <= 7) g.Air = 10;
  if (g.Health <= 0) g.Health = kFullHealth;
  if (g.Health <= 7) g.Health = 10;
  if (g.Missiles <= 15) g.Missiles = 50;
  g.BriefingTimer = kNotRunning;
  g.BossCount = 0;
  g.DeathNoHealth = g.DeathNoAir = g.DeathNoAmmo = g.DeathCollision = false;
  g.PlayerDying = false;
}

}  // namespace tw::game
