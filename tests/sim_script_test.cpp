// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's script language.

#include <gtest/gtest.h>

#include "Script.h"

namespace tw::sim {
namespace {

// Feeds script text to ParseScript and checks both outcomes. A good script gives an empty error
// and a list of commands in script order, with their kind, numbers, name or value. A bad line
// gives a message that starts with its line number, and no commands at all. The bad lines sit in a
// table that one parameterized test runs through, so a new fault needs only a new BadLine.
TEST(SimScript, ParsesEveryCommand) {
  const auto parsed = ParseScript(
      "frames 3 # comment\r\n"
      "\n"
      "ms 500\n"
      "down Num7\n"
      "up Q\n"
      "move 790 595\n"
      "click\n"
      "joy 0 65535 1 0\n"
      "set DifficultyName  Très facile \n"
      "shot menu\n"
      "dump\n"
      "pad dpright down\n"
      "pad south up\n"
      "pad righty -32768\n"
      "pad leftx 32767\n");
  ASSERT_EQ(parsed.error, "");
  ASSERT_EQ(parsed.commands.size(), 14u);
  EXPECT_EQ(parsed.commands[0].numbers, std::vector<int>{3});
  // Numpad keys are stored as virtual key codes, which start at 96 for Num0: Num7 is 103.
  EXPECT_EQ(parsed.commands[2].numbers, std::vector<int>{96 + 7});
  EXPECT_EQ(parsed.commands[3].numbers, std::vector<int>{'Q'});
  EXPECT_EQ(parsed.commands[5].kind, Command::Click);
  EXPECT_EQ(parsed.commands[6].numbers, (std::vector<int>{0, 65535, 1, 0}));
  EXPECT_EQ(parsed.commands[7].name, "DifficultyName");
  // Spaces around the value are dropped, the one inside it stays.
  EXPECT_EQ(parsed.commands[7].value, "Très facile");
  EXPECT_EQ(parsed.commands[8].name, "menu");
  EXPECT_EQ(parsed.commands[10].kind, Command::PadButton);
  EXPECT_EQ(parsed.commands[10].numbers, (std::vector<int>{11, 1}));
  // South is button 0 and leftx is axis 0, so only the kind tells what the first number refers to.
  EXPECT_EQ(parsed.commands[11].numbers, (std::vector<int>{0, 0}));
  EXPECT_EQ(parsed.commands[12].kind, Command::PadAxis);
  EXPECT_EQ(parsed.commands[12].numbers, (std::vector<int>{3, -32768}));
  EXPECT_EQ(parsed.commands[13].numbers, (std::vector<int>{0, 32767}));
}

struct BadLine {
  const char* script;
  const char* error;
};

class SimScriptErrors : public testing::TestWithParam<BadLine> {};

TEST_P(SimScriptErrors, NameTheLineAndTheFault) {
  const auto parsed = ParseScript(GetParam().script);
  EXPECT_EQ(parsed.error, GetParam().error);
  // A fault discards the good lines before it too: in the first case 'frames 1' parses, yet
  // nothing is returned.
  EXPECT_TRUE(parsed.commands.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SimScriptErrors,
    testing::Values(BadLine{"frames 1\ndown Shift\n", "line 2: unknown key 'Shift'"},
                    BadLine{"jump\n", "line 1: unknown command 'jump'"},
                    BadLine{"frames\n", "line 1: 'frames' takes one count"},
                    BadLine{"frames -1\n", "line 1: 'frames' takes one count"},
                    BadLine{"move 1\n", "line 1: 'move' takes X Y"},
                    BadLine{"move 1 y\n", "line 1: 'move' takes X Y"},
                    BadLine{"down a\n", "line 1: unknown key 'a'"},
                    BadLine{"down Num10\n", "line 1: unknown key 'Num10'"},
                    BadLine{"click now\n", "line 1: 'click' takes nothing"},
                    BadLine{"set\n", "line 1: 'set' takes NAME VALUE"},
                    BadLine{"pad select down\n", "line 1: unknown pad button or axis 'select'"},
                    BadLine{"pad south\n", "line 1: 'pad' takes BUTTON down|up or AXIS VALUE"},
                    BadLine{"pad south 1\n", "line 1: 'pad south' takes down|up"},
                    BadLine{"pad leftx 32768\n",
                            "line 1: 'pad leftx' takes a value from -32768 "
                            "to 32767"}));

}  // namespace
}  // namespace tw::sim
