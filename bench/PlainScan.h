// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reference the enemy index is measured and checked against: every occupied enemy slot
// tried in turn, as a table without an index would be.

#include <vector>

#include "game/EnemySearch.h"

namespace tw::bench {

class PlainScan final : public game::EnemySearch {
 public:
  void Prepare(const game::ShipTable&) override {}
  std::span<const int> Hits(const game::ShipTable& ships, const game::Rect& rect) override;

 private:
  std::vector<int> hits_;
};

}  // namespace tw::bench
