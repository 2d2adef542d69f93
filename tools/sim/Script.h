// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator's script: one command a line, '#' starts a comment.

#include <string>
#include <string_view>
#include <vector>

namespace tw::sim {

struct Command {
  enum Kind { Frames, Ms, Down, Up, Move, Click, Joy, PadButton, PadAxis, Set, Shot, Dump } kind;
  int line = 0;
  // Frames/Ms: count; Down/Up: key code; Move: x y; Joy: x y b1 b2; PadButton: button, 1 for
  // down; PadAxis: axis, value
  std::vector<int> numbers;
  std::string name;   // Set: variable; Shot: file name
  std::string value;  // Set: the rest of the line
};

struct ParseResult {
  std::vector<Command> commands;
  std::string error;  // "line N: ..." for the first bad line; empty when the script is good
};

ParseResult ParseScript(std::string_view text);

// The virtual-key code of a key name of the script, or -1.
int KeyCode(std::string_view name);

}  // namespace tw::sim
