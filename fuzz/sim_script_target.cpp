// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's script parser: any text gives commands or one error naming a line, never both.

#include <string_view>

#include "Require.h"
#include "Script.h"

// Parses the input bytes as a script and checks the shape of the result. A reported error must
// come with an empty command list; otherwise each command is checked for its line order and then,
// by kind, for the count and range of its numbers or for a name. A broken property aborts the run
// through Require.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const tw::sim::ParseResult parsed = tw::sim::ParseScript(text);
  if (!parsed.error.empty()) {
    tw::fuzz::Require(parsed.commands.empty(), "a bad script runs no command");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    tw::fuzz::Require(parsed.error.rfind("line ", 0) == 0, "the error names its line");
    return 0;
  }
  // Starting from 0 makes the first command's line at least 1, and the strict comparison below
  // also rules out two commands on one line.
  int previousLine = 0;
  for (const auto& command : parsed.commands) {
    tw::fuzz::Require(command.line > previousLine, "commands keep the script's order");
    previousLine = command.line;
    switch (command.kind) {
      case tw::sim::Command::Frames:
      case tw::sim::Command::Ms:
        // The size is tested first, so numbers[0] is not read from an empty list. A count of 0 is
        // accepted here, while a key code of 0 is refused below.
        tw::fuzz::Require(command.numbers.size() == 1 && command.numbers[0] >= 0,
                          "a count is one number, not negative");
        break;
      case tw::sim::Command::Down:
      case tw::sim::Command::Up:
        tw::fuzz::Require(command.numbers.size() == 1 && command.numbers[0] > 0, "one key code");
        break;
      case tw::sim::Command::Move:
        tw::fuzz::Require(command.numbers.size() == 2, "move has X and Y");
        break;
      case tw::sim::Command::Joy:
        tw::fuzz::Require(command.numbers.size() == 4, "joy has four readings");
        break;
      case tw::sim::Command::PadButton:
        tw::fuzz::Require(
            command.numbers.size() == 2 && (command.numbers[1] == 0 || command.numbers[1] == 1),
            "a pad button and down or up");
        break;
      case tw::sim::Command::PadAxis:
        // The reading must fit a signed 16-bit integer, both ends included; the first number is
        // not checked.
        tw::fuzz::Require(command.numbers.size() == 2 && command.numbers[1] >= -32768 &&
                              command.numbers[1] <= 32767,
                          "a pad axis and its reading");
        break;
      case tw::sim::Command::Set:
      case tw::sim::Command::Shot:
        tw::fuzz::Require(!command.name.empty(), "set and shot name something");
        break;
      // These kinds carry no checked operands, only the line order tested above.
      case tw::sim::Command::Click:
      case tw::sim::Command::Dump:
        break;
    }
  }
  return 0;
}
