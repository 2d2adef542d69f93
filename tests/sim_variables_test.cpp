// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's dump and set walk one field list: every value the dump prints can be set back
// from its own text, and what is not a plain value (a table, the pad's raw reading, a name that
// does not exist, a text that does not fit) is refused.

#include <gtest/gtest.h>

#include "TestGame.h"
#include "screens/Variables.h"

namespace tw::test {
namespace {

TEST(SimVariables, EveryDumpedValueSetsBackFromItsOwnText) {
  TestGame game;
  game.g().GameScreen = game::gsShop;
  game.g().GameInProgress = true;
  game.g().Score = 1234;
  game.g().LevelEndTimer = 9876543210;
  game.g().JoyX = 65535;
  game.g().Keys.PlayerName = "marin bleu";
  game.g().Scores.LastRank = -1;
  const std::vector<std::string> before = screens::DumpVariables(game.f());

  TestGame other;
  int values = 0;
  for (const std::string& line : before) {
    const size_t equals = line.find('=');
    const std::string name = line.substr(0, equals);
    if (name.starts_with("Sub.") || name.starts_with("Occupied.")) continue;
    EXPECT_TRUE(screens::SetVariable(other.f(), name, line.substr(equals + 1))) << line;
    ++values;
  }
  EXPECT_GT(values, 60);
  EXPECT_EQ(screens::DumpVariables(other.f()), before);
}

struct Refused {
  const char* name;
  const char* value;
};

TEST(SimVariables, RefusesWhatIsNotAPlainValueOrDoesNotFit) {
  TestGame game;
  const std::vector<std::string> before = screens::DumpVariables(game.f());
  for (const Refused& c : {
           Refused{"NoSuchVariable", "1"},
           Refused{"Ships", "0"},
           Refused{"Occupied.Ships", "0"},
           Refused{"JoyInfo", "0"},
           Refused{"Score", "12x"},
           Refused{"Score", ""},
           Refused{"JoyX", "65536"},
           Refused{"Paused", "true"},
           Refused{"GameScreen", "gsNowhere"},
           Refused{"GameScreen", "256"},
       }) {
    EXPECT_FALSE(screens::SetVariable(game.f(), c.name, c.value)) << c.name << " " << c.value;
  }
  EXPECT_EQ(screens::DumpVariables(game.f()), before) << "a refused set changes nothing";
}

TEST(SimVariables, GameScreenByNameOrNumber) {
  TestGame game;
  ASSERT_TRUE(screens::SetVariable(game.f(), "GameScreen", "gsOptions"));
  EXPECT_EQ(game.g().GameScreen, game::gsOptions);
  ASSERT_TRUE(screens::SetVariable(game.f(), "GameScreen", "12"));
  EXPECT_EQ(screens::DumpVariables(game.f()).front(), "GameScreen=12");
}

}  // namespace
}  // namespace tw::test
