// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Finds the enemies that a shot or a beam touches. The play frame asks once per shot and per
// beam, up to 8402 times a frame against up to 4200 enemies, so how the enemies are found is
// worth an index; what is found never depends on it: every occupied enemy slot whose HitRect
// collides, in ascending slot order.

#include <span>

#include "game/EntityTable.h"
#include "game/Sprite.h"
#include "game/TableSizes.h"

namespace tw::game {

using ShipTable = EntityTable<TSprite, kTableSize>;

class EnemySearch {
 public:
  virtual ~EnemySearch() = default;
  // Called by the play frame after the spawning step. From then until the ships update the
  // enemies neither move nor appear; they may only vanish, when the level ends inside the shots
  // loop.
  virtual void Prepare(const ShipTable& ships) = 0;
  // The occupied slots 1 to 4200 whose HitRect collides with `rect`, ascending. Valid until the
  // next call.
  virtual std::span<const int> Hits(const ShipTable& ships, const Rect& rect) = 0;
};

}  // namespace tw::game
