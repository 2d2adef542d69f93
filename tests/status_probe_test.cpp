// SPDX-License-Identifier: GPL-3.0-or-later
// The play screen's bars and numbers, drawn from fixed states on a black frame and read back by
// their pixels: each bar ends where its own value puts its last piece, and each number's slot
// holds the ink of its own value.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/StatusDisplay.h"
#include "play_fixture.h"
#include "shell/Context.h"

namespace tw::test {
namespace {

using game::GameState;

class StatusProbe {
 public:
  StatusProbe() : back_(t.cx().dd.BackBuffer) {
    black_ = platform::NearestColor(t.cx().dd.SavedPalette, platform::color::Black);
  }

  PlayTest t;

  void Clear() {
    for (int y = 0; y < back_.height; ++y) std::fill_n(back_.Row(y), back_.width, black_);
  }
  // What the game drew since the last Clear, onto the back buffer.
  void Render() { shell::Deliver(t.cx()); }

  // The last column of rows [top, bottom) and columns [left, right) that is not black; -1 when
  // every pixel there is.
  int LastInk(int top, int bottom, int left, int right) const {
    int last = -1;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        if (back_.Row(y)[x] != black_) last = std::max(last, x);
      }
    }
    return last;
  }

  std::vector<uint8_t> Pixels(int top, int bottom, int left, int right) const {
    std::vector<uint8_t> pixels;
    for (int y = top; y < bottom; ++y)
      pixels.insert(pixels.end(), back_.Row(y) + left, back_.Row(y) + right);
    return pixels;
  }

 private:
  platform::Surface& back_;
  uint8_t black_ = 0;
};

// A bar's rows, the columns it may reach, how far apart its pieces stand and how many a value
// draws (the fuel bar draws one piece fewer than its litres).
struct Bar {
  const char* name;
  int GameState::*value;
  int top, bottom, left, right, step, fewer;
};
constexpr Bar kBars[] = {
    {"health", &GameState::Health, 7, 12, 290, 530, 10, 0},
    {"air", &GameState::Air, 19, 24, 290, 530, 5, 0},
    {"fuel", &GameState::Fuel, 31, 36, 290, 530, 5, 1},
    {"boss life", &GameState::ShipsToSink, 50, 55, 290, 530, 7, 0},
    {"lives", &GameState::Lives, 25, 38, 530, 800, 32, 0},
};

TEST(StatusProbes, EachBarEndsWhereItsOwnValuePutsItsLastPiece) {
  struct State {
    int level, health, air, fuel, ships, lives;
  };
  const State kStates[] = {
      {3, 12, 27, 18, 5, 2},
      {3, 20, 3, 40, 9, 1},
      {4, 1, 41, 2, 20, 8},
      {8, 7, 0, 1, 13, 3},
  };
  StatusProbe probe;
  auto& g = probe.t.g();
  // Where one piece of each bar ends.
  std::vector<int> onePiece;
  g.Level = 4;
  g.Health = g.Air = g.ShipsToSink = g.Lives = 1;
  g.Fuel = 2;
  probe.Clear();
  game::DrawBars(g, probe.t.cx());
  probe.Render();
  for (const Bar& bar : kBars) {
    onePiece.push_back(probe.LastInk(bar.top, bar.bottom, bar.left, bar.right));
    ASSERT_GE(onePiece.back(), bar.left) << bar.name << " drew nothing";
  }
  for (const State& s : kStates) {
    g.Level = s.level;
    g.Health = s.health;
    g.Air = s.air;
    g.Fuel = s.fuel;
    g.ShipsToSink = s.ships;
    g.Lives = s.lives;
    probe.Clear();
    game::DrawBars(g, probe.t.cx());
    probe.Render();
    for (size_t b = 0; b < std::size(kBars); ++b) {
      const Bar& bar = kBars[b];
      int pieces = g.*bar.value - bar.fewer;
      if (bar.value == &GameState::ShipsToSink && !game::BossLevel(g)) pieces = 0;
      const int expected = pieces > 0 ? onePiece[b] + bar.step * (pieces - 1) : -1;
      EXPECT_EQ(probe.LastInk(bar.top, bar.bottom, bar.left, bar.right), expected)
          << bar.name << " at level " << s.level << " with " << g.*bar.value;
    }
  }
}

TEST(StatusProbes, EachNumberSlotHoldsItsOwnValue) {
  struct Slot {
    const char* name;
    int GameState::*value;
    int centre, left, right;
  };
  constexpr Slot kSlots[] = {{"score", &GameState::Score, 35, 0, 70},
                             {"missiles", &GameState::Missiles, 105, 70, 141},
                             {"money", &GameState::Money, 177, 141, 240}};
  struct State {
    int score, missiles, money;
  };
  const State kStates[] = {{4000, 100, 9}, {7, 2222, 310}, {150, 38, 1}};
  constexpr int kTop = 25, kBottom = 50;
  StatusProbe probe;
  auto& g = probe.t.g();
  for (const State& s : kStates) {
    g.Score = s.score;
    g.Missiles = s.missiles;
    g.Money = s.money;
    probe.Clear();
    game::DrawStatusTexts(g, probe.t.cx());
    probe.Render();
    std::vector<std::vector<uint8_t>> drawn;
    for (const Slot& slot : kSlots)
      drawn.push_back(probe.Pixels(kTop, kBottom, slot.left, slot.right));
    for (size_t i = 0; i < std::size(kSlots); ++i) {
      const Slot& slot = kSlots[i];
      probe.Clear();
      auto canvas = probe.t.cx().TextCanvas();
      canvas.SetFont("Times", 19, platform::FontStyle::Regular, platform::color::White);
      shell::TextCentred(canvas, slot.centre, kTop, std::to_string(g.*slot.value));
      probe.Render();
      EXPECT_TRUE(drawn[i] == probe.Pixels(kTop, kBottom, slot.left, slot.right))
          << slot.name << " does not show " << g.*slot.value;
      EXPECT_GE(probe.LastInk(kTop, kBottom, slot.left, slot.right), slot.left) << slot.name;
    }
  }
}

}  // namespace
}  // namespace tw::test
