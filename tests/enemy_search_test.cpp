// SPDX-License-Identifier: GPL-3.0-or-later
// The enemy index finds exactly what trying every enemy finds, in the same slot order: on
// layouts of every shape, after enemies vanish and after slots are refilled, and over whole
// saturated frames of the game.

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "PlainScan.h"
#include "ScanAgreement.h"
#include "TestGame.h"
#include "game/EnemyGrid.h"

namespace tw::test {
namespace {

using game::Rect;

struct Size {
  int width, height;
};

struct LayoutCase {
  const char* what;
  int enemies;
  Rect area;  // where the enemies' top-left corners lie
  std::vector<Size> sizes;
  int emptyEvery;  // every n-th enemy has not moved yet (0: none)
};

void PrintTo(const LayoutCase& c, std::ostream* out) {
  *out << c.what;
}

class EnemyIndex : public testing::TestWithParam<LayoutCase> {
 protected:
  void SetUp() override {
    const LayoutCase& c = GetParam();
    std::mt19937 engine(7);
    auto between = [&](int low, int high) {
      return std::uniform_int_distribution<int>(low, high)(engine);
    };
    for (int n = 0; n < c.enemies; ++n) {
      game::TSprite& e = *ships->Create(1, game::kLastSlot);
      if (c.emptyEvery && n % c.emptyEvery == 0) continue;
      const Size size = c.sizes[n % c.sizes.size()];
      const int x = between(c.area.left, c.area.right), y = between(c.area.top, c.area.bottom);
      e.HitRect = {x, y, x + size.width, y + size.height};
    }
    for (int n = 0; n < 1500; ++n) {
      const int x = between(c.area.left - 300, c.area.right + 300);
      const int y = between(c.area.top - 300, c.area.bottom + 300);
      queries.push_back({x, y, x + between(0, 300), y + between(0, 200)});
    }
    // Around the first enemies: just touching each edge (no hit) and one pixel in (a hit).
    for (int i = ships->Next(1), n = 0; i < game::kTableSize && n < 100;
         i = ships->Next(i + 1), ++n) {
      const Rect r = (*ships)[i]->HitRect;
      for (int in : {0, 1}) {
        queries.push_back({r.left - 10 + in, r.top, r.left + in, r.top + 5});
        queries.push_back({r.right - in, r.top, r.right + 10 - in, r.top + 5});
        queries.push_back({r.left, r.top - 10 + in, r.left + 5, r.top + in});
        queries.push_back({r.left, r.bottom - in, r.left + 5, r.bottom + 10 - in});
      }
    }
  }

  void ExpectSameHits(const char* when) {
    for (const Rect& q : queries) {
      const auto indexed = grid.Hits(*ships, q);
      const auto plain = reference.Hits(*ships, q);
      ASSERT_EQ(std::vector<int>(indexed.begin(), indexed.end()),
                std::vector<int>(plain.begin(), plain.end()))
          << GetParam().what << ", " << when << ", query " << q.left << "," << q.top << ","
          << q.right << "," << q.bottom;
    }
  }

  std::unique_ptr<game::ShipTable> ships = std::make_unique<game::ShipTable>();
  std::vector<Rect> queries;
  game::EnemyGrid grid;
  bench::PlainScan reference;
};

TEST_P(EnemyIndex, FindsWhatThePlainScanFinds) {
  grid.Prepare(*ships);
  ExpectSameHits("as built");

  // Enemies freed while the index stands (the level ends inside the shots loop).
  for (int i = 1; i <= game::kLastSlot; i += 3) ships->Free(i);
  ExpectSameHits("after some enemies vanished");

  // Freed slots taken again by enemies that have already moved: the index notices.
  for (int n = 0; n < 50 && ships->FirstFree(1, game::kLastSlot) >= 0; ++n) {
    game::TSprite& e = *ships->Create(1, game::kLastSlot);
    e.HitRect = queries[n];
  }
  ExpectSameHits("after slots were refilled");

  ships->Clear(1, game::kLastSlot);
  ExpectSameHits("after every enemy vanished");
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, EnemyIndex,
    testing::Values(
        LayoutCase{"a full table over the play area", 4200, {-20, 70, 800, 560}, {{76, 46}}, 0},
        LayoutCase{"the three kinds and the boss",
                   600,
                   {0, 70, 700, 500},
                   {{54, 29}, {58, 34}, {76, 46}, {271, 137}},
                   0},
        LayoutCase{"some not moved yet", 1000, {0, 70, 800, 560}, {{76, 46}, {54, 29}}, 3},
        LayoutCase{"scattered far off the screen",
                   800,
                   {-200000, -150000, 300000, 90000},
                   {{76, 46}, {3000, 10}},
                   0},
        LayoutCase{"one enemy", 1, {400, 300, 400, 300}, {{76, 46}}, 0},
        LayoutCase{"one enemy not moved yet", 1, {400, 300, 400, 300}, {{76, 46}}, 1},
        LayoutCase{"thin and wide", 300, {0, 0, 800, 600}, {{1, 1}, {800, 1}, {1, 600}}, 0}));

TEST(EnemyIndex, AgreesWithThePlainScanOverSaturatedFrames) {
  TempFolder data;
  MakeDataFolder(data.path());
  EXPECT_EQ(bench::CompareScans(data.path().string() + "/"), "");
}

}  // namespace
}  // namespace tw::test
