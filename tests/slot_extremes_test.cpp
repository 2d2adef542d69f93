// SPDX-License-Identifier: GPL-3.0-or-later
// Numbers a player typed into a slot by hand, at the ends of the int range: what the rules add
// or take is stored clamped to the range, never wrapped round. (The sanitized build and the
// played-slot fuzz target check that nothing overflows on the way.)

#include <gtest/gtest.h>

#include <climits>

#include "TestGame.h"
#include "game/Weapons.h"
#include "play_fixture.h"
#include "screens_probe.h"

namespace tw::test {
namespace {

TEST(SlotExtremes, AKillOnAHugeLevelSaturatesTheScore) {
  const struct {
    int level, score, expected;
  } cases[] = {
      {INT_MAX, 2147483000, INT_MAX},
      {-INT_MAX, -2147483000, INT_MIN},
      {3, 2147483000, 2147483000 + 3 * 50},
  };
  for (const auto& c : cases) {
    PlayTest t;
    t.NoSpawns();
    auto& g = t.g();
    g.Level = c.level;
    g.Score = c.score;
    t.AddEnemy(400, 300);
    game::FireShot(g, t.cx(), 420, 310, 0, 0, true);
    t.Frames(1);
    EXPECT_EQ(g.Score, c.expected) << c.level;
  }
}

// Every number of slot 1 at an end of the range: the slot starts and its briefing and play
// frames run.
TEST(SlotExtremes, ASlotWithEveryNumberAtAnEndStartsAndPlays) {
  for (const char* value : {"2147483647", "-2147483648"}) {
    TestGame game;
    std::string bytes = ReadBytes(game.data.File("Partie.txt"));
    std::string edited;
    size_t at = 0;
    for (int line = 1; line <= 270; ++line) {
      const size_t end = bytes.find("\r\n", at);
      const bool number = line >= 2 && line <= 16;
      edited += (number ? std::string(value) : bytes.substr(at, end - at)) + "\r\n";
      at = end + 2;
    }
    WriteBytes(game.data.File("Partie.txt"), edited);
    auto& g = game.g();
    g.GameScreen = game::gsSlots;
    g.SlotIndex = 0;
    game.Hold(platform::vk::Return);
    game.Frames(1);
    game.Release(platform::vk::Return);
    ASSERT_EQ(g.GameScreen, game::gsBriefing) << value;
    EXPECT_EQ(std::to_string(g.Level), value);
    game.Ms(4000);
    game.Hold('W');
    game.Frames(60);
    game.Release('W');
    EXPECT_TRUE(game.h.messageBoxes.empty()) << value;
  }
}

}  // namespace
}  // namespace tw::test
