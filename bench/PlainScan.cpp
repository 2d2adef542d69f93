// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlainScan.h"

#include "game/Collisions.h"

namespace tw::bench {

// Tries occupied slots from 1 upward, so hits come in ascending order; the returned span lasts
// until the next call.
std::span<const int> PlainScan::Hits(const game::ShipTable& ships, const game::Rect& rect) {
  hits_.clear();
  for (int i = ships.Next(1); i < game::kTableSize; i = ships.Next(i + 1)) {
    if (game::Collide(rect, ships[i]->HitRect)) hits_.push_back(i);
  }
  return hits_;
}

}  // namespace tw::bench
