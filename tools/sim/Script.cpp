// SPDX-License-Identifier: GPL-3.0-or-later
#include "Script.h"

#include <charconv>
#include <sstream>

#include "platform/Platform.h"

namespace tw::sim {

namespace {

// Turns the text of a simulator script into a list of commands, reading it line by line and
// choosing a branch by the first word. Key, button and axis names become numbers here, so whoever
// runs the commands needs no name lookup. Parsing stops at the first bad line, and the result then
// holds an error and no commands.
struct NamedKey {
  const char* name;
  int code;
};

constexpr NamedKey kKeys[] = {
    {"Escape", platform::vk::Escape}, {"Enter", platform::vk::Return},
    {"Space", platform::vk::Space},   {"Backspace", platform::vk::Back},
    {"Ctrl", platform::vk::Control},  {"Left", platform::vk::Left},
    {"Right", platform::vk::Right},   {"Up", platform::vk::Up},
    {"Down", platform::vk::Down},     {"F2", platform::vk::F2},
    {"F3", platform::vk::F3},
};

// The position in this table is the number stored in the command, which the runner casts to
// PadButton, so the order must follow that enum. The axis table below is tied to PadAxis in the
// same way.
constexpr const char* kPadButtonNames[platform::kPadButtons] = {
    "south",        "east",          "west", "north",  "start",  "back",
    "leftshoulder", "rightshoulder", "dpup", "dpdown", "dpleft", "dpright"};
constexpr const char* kPadAxisNames[platform::kPadAxes] = {"leftx", "lefty", "rightx", "righty"};

template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view name) {
  for (size_t i = 0; i < N; ++i) {
    if (name == names[i]) return static_cast<int>(i);
  }
  return -1;
}

// The whole word must be a number that fits an int: "-5" passes, while "12x", "+5" and an empty
// word fail.
bool ParseInt(const std::string& word, int& out) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
  return error == std::errc() && end == word.data() + word.size();
}

}  // namespace

int KeyCode(std::string_view name) {
  for (const NamedKey& key : kKeys) {
    if (name == key.name) return key.code;
  }
  // Names are case-sensitive, and a bare digit is no key: "A" and "Num5" are known, "a" and "5"
  // give -1.
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return platform::vk::Letter(name[0]);
  if (name.size() == 4 && name.substr(0, 3) == "Num" && name[3] >= '0' && name[3] <= '9') {
    return platform::vk::Numpad0 + (name[3] - '0');
  }
  return -1;
}

ParseResult ParseScript(std::string_view text) {
  ParseResult result;
  std::istringstream lines{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  // Dropping the commands already parsed keeps a caller from running half a script.
  auto fail = [&](const std::string& why) {
    result.error = "line " + std::to_string(lineNumber) + ": " + why;
    result.commands.clear();
    return result;
  };
  while (std::getline(lines, raw)) {
    ++lineNumber;
    // The comment is cut before the line is split, so a '#' also ends the value of a `set`.
    if (const size_t hash = raw.find('#'); hash != std::string::npos) raw.erase(hash);
    // With CRLF line ends the '\r' would otherwise stay in the value of a `set`, whose trimming
    // removes just spaces and tabs.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    std::string verb;
    // Blank and comment-only lines yield no command but are still counted, so error messages give
    // the true line.
    if (!(words >> verb)) continue;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);

    Command c{Command::Frames, lineNumber, {}, {}, {}};
    // On failure some numbers may already be stored in `c`; the callers then return through
    // `fail`, so the partial command is never kept.
    auto numbers = [&](size_t count, Command::Kind kind) {
      if (args.size() != count) return false;
      c.kind = kind;
      for (const auto& a : args) {
        int n = 0;
        if (!ParseInt(a, n)) return false;
        c.numbers.push_back(n);
      }
      return true;
    };
    if (verb == "frames" || verb == "ms") {
      // The order of the tests matters: numbers[0] exists only once the call has succeeded.
      if (!numbers(1, verb == "frames" ? Command::Frames : Command::Ms) || c.numbers[0] < 0) {
        return fail("'" + verb + "' takes one count");
      }
    } else if (verb == "down" || verb == "up") {
      if (args.size() != 1) return fail("'" + verb + "' takes one key");
      const int code = KeyCode(args[0]);
      if (code < 0) return fail("unknown key '" + args[0] + "'");
      c.kind = verb == "down" ? Command::Down : Command::Up;
      c.numbers = {code};
    } else if (verb == "move") {
      if (!numbers(2, Command::Move)) return fail("'move' takes X Y");
    } else if (verb == "click") {
      if (!args.empty()) return fail("'click' takes nothing");
      c.kind = Command::Click;
    } else if (verb == "joy") {
      if (!numbers(4, Command::Joy)) return fail("'joy' takes X Y B1 B2");
    } else if (verb == "pad") {
      if (args.size() != 2) return fail("'pad' takes BUTTON down|up or AXIS VALUE");
      if (const int button = IndexOf(kPadButtonNames, args[0]); button >= 0) {
        if (args[1] != "down" && args[1] != "up")
          return fail("'pad " + args[0] + "' takes down|up");
        c.kind = Command::PadButton;
        // "pad south down" gives {0, 1}; "pad lefty -200" takes the next branch and gives {1,
        // -200}.
        c.numbers = {button, args[1] == "down" ? 1 : 0};
      } else if (const int axis = IndexOf(kPadAxisNames, args[0]); axis >= 0) {
        int value = 0;
        if (!ParseInt(args[1], value) || value < -32768 || value > 32767) {
          return fail("'pad " + args[0] + "' takes a value from -32768 to 32767");
        }
        c.kind = Command::PadAxis;
        c.numbers = {axis, value};
      } else {
        return fail("unknown pad button or axis '" + args[0] + "'");
      }
    } else if (verb == "set") {
      if (args.empty()) return fail("'set' takes NAME VALUE");
      c.kind = Command::Set;
      c.name = args[0];
      // The value is cut from the raw line to keep its inner spacing. The search starts after the
      // verb, or the name in "set s 5" would be found inside "set" itself. For "set speed 10  20"
      // the name ends at 9 and the value is "10  20".
      const size_t at = raw.find(args[0], raw.find("set") + 3) + args[0].size();
      std::string value = raw.substr(at);
      // With nothing after the name both searches return npos: the first erase empties the string,
      // and npos + 1 wraps to 0 in the second, so the value is empty.
      value.erase(0, value.find_first_not_of(" \t"));
      value.erase(value.find_last_not_of(" \t") + 1);
      c.value = value;
    } else if (verb == "shot") {
      if (args.size() != 1) return fail("'shot' takes a name");
      // A shot is written inside --out and nowhere else.
      if (args[0].find('/') != std::string::npos || args[0].find("..") != std::string::npos) {
        return fail("a shot's name has no '/' and no '..'");
      }
      c.kind = Command::Shot;
      // The name is kept without an extension; the runner appends ".png".
      c.name = args[0];
    } else if (verb == "dump") {
      if (!args.empty()) return fail("'dump' takes nothing");
      c.kind = Command::Dump;
    } else {
      return fail("unknown command '" + verb + "'");
    }
    result.commands.push_back(std::move(c));
  }
  return result;
}

}  // namespace tw::sim
