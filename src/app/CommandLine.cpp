// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <array>
#include <utility>

#include "platform/text/Translate.h"

namespace tw::app {

namespace {

// Turns the argument list into a CommandLine in one pass from left to right, using small name
// tables that serve both to read a value and to write its name back. Parsing goes on after a
// fault, but only the first fault is kept, and it decides the final action. FaultMessage later
// translates that fault and puts the offending argument into it.
template <typename T, size_t N>
std::optional<T> named(const std::array<std::pair<std::string_view, T>, N>& names,
                       std::string_view name) {
  for (const auto& [text, value] : names) {
    if (text == name) return value;
  }
  return std::nullopt;
}

// The reverse look-up: a value that is in no pair gives an empty view.
template <typename T, size_t N>
std::string_view nameOf(const std::array<std::pair<std::string_view, T>, N>& names, T value) {
  for (const auto& [text, each] : names) {
    if (each == value) return text;
  }
  return {};
}

constexpr std::array<std::pair<std::string_view, WindowMode>, 2> kWindowModes{
    {{"fullscreen", WindowMode::Fullscreen}, {"window", WindowMode::Window}}};
constexpr std::array<std::pair<std::string_view, Scaling>, 3> kScalings{
    {{"sharp", Scaling::Sharp}, {"nearest", Scaling::Nearest}, {"smooth", Scaling::Smooth}}};

// Takes the value of an option given as "--name VALUE" or "--name=VALUE"; false when there is
// none.
bool valueOf(const std::vector<std::string_view>& args, size_t& i, std::string_view name,
             std::string_view& value) {
  const std::string_view arg = args[i];
  if (arg == name) {
    // The option is the last argument, so no value follows it.
    if (i + 1 >= args.size()) return false;
    // Moving the caller's index consumes the value, so the loop does not read it as an option.
    // Whatever follows is taken: in "--scale --window", the value is "--window", which then fails
    // as a scaling name.
    value = args[++i];
    return true;
  }
  // Skips the name and its '='. For "--scale=sharp" the name has 7 characters, so the value starts
  // at 8 and is "sharp"; "--scale=" gives an empty value. isOption must have matched first, or the
  // offset could lie past the end.
  value = arg.substr(name.size() + 1);
  return true;
}

// Requiring '=' right after the name keeps a longer word such as "--scaled" from passing as
// "--scale". The size test comes before the index, which would otherwise reach past the end.
bool isOption(std::string_view arg, std::string_view name) {
  return arg == name ||
         (arg.starts_with(name) && arg.size() > name.size() && arg[name.size()] == '=');
}

}  // namespace

std::optional<WindowMode> WindowModeNamed(std::string_view name) {
  return named(kWindowModes, name);
}
std::optional<Scaling> ScalingNamed(std::string_view name) {
  return named(kScalings, name);
}
std::string_view NameOf(WindowMode mode) {
  return nameOf(kWindowModes, mode);
}
std::string_view NameOf(Scaling scaling) {
  return nameOf(kScalings, scaling);
}

CommandLine ParseCommandLine(const std::vector<std::string_view>& args) {
  CommandLine line;
  const auto bad = [&line](const char* fault, std::string_view argument = {}) {
    if (line.fault) return;
    line.fault = fault;
    line.faultyArgument = argument;
  };
  // A run named alone is watched, as a file manager opens it; after "--" every argument is one.
  bool onlyFiles = false;
  const auto runFile = [&line, &bad](std::string_view file) {
    if (line.replay.empty()) {
      line.replay = file;
    } else {
      bad(N_("un seul enregistrement à la fois : '%s' en plus"), file);
    }
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string_view value;
    if (onlyFiles || (!arg.starts_with('-') && !arg.empty())) {
      runFile(arg);
    } else if (arg == "--") {
      onlyFiles = true;
    } else if (arg == "--help" || arg == "-h") {
      line.action = CommandLine::Help;
    } else if (arg == "--version") {
      // Help wins when both are asked.
      if (line.action != CommandLine::Help) line.action = CommandLine::Version;
    } else if (arg == "--window") {
      line.choices.windowMode = WindowMode::Window;
    } else if (arg == "--no-demo") {
      line.noDemo = true;
    } else if (arg == "--fullscreen") {
      line.choices.windowMode = WindowMode::Fullscreen;
    } else if (isOption(arg, "--scale")) {
      const auto scaling = valueOf(args, i, "--scale", value) ? ScalingNamed(value) : std::nullopt;
      if (scaling) {
        line.choices.scaling = scaling;
      } else {
        bad(N_("--scale prend sharp, nearest ou smooth"));
      }
    } else if (isOption(arg, "--lang")) {
      // A bad value leaves the language chosen so far, which the fault is told in.
      const auto language =
          valueOf(args, i, "--lang", value) ? platform::LanguageNamed(value) : std::nullopt;
      if (language) {
        line.choices.language = language;
      } else {
        bad(N_("--lang prend fr ou en"));
      }
    } else if (isOption(arg, "--replay")) {
      if (!valueOf(args, i, "--replay", value) || value.empty()) {
        bad(N_("--replay prend le fichier d'une partie enregistrée"));
      } else {
        runFile(value);
      }
    } else {
      bad(N_("option inconnue '%s'"), arg);
    }
  }
  if (line.fault) line.action = CommandLine::Bad;
  return line;
}

std::string FaultMessage(const CommandLine& line) {
  if (!line.fault) return "";
  // The parser stored the untranslated text, so the language is the one in force when this is
  // called.
  std::string message = _(line.fault);
  // Faults without a placeholder pass unchanged. With "--foo", "'%s'" becomes "'--foo'"; 2 is the
  // length of "%s".
  if (const size_t at = message.find("%s"); at != std::string::npos) {
    message.replace(at, 2, line.faultyArgument);
  }
  return message;
}

}  // namespace tw::app
