// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's options, from its command line and from the settings it remembers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scaling/Scaling.h"
#include "platform/text/Language.h"
#include "shell/Bindings.h"

namespace tw::app {

enum class WindowMode { Fullscreen, Window };
using platform::Language;
using platform::Scaling;

// What the player chose; what is not chosen is left to the settings, then to the defaults.
struct Choices {
  std::optional<WindowMode> windowMode;
  std::optional<Scaling> scaling;
  std::optional<Language> language;
  // The keys of the play actions (settings file only): all nine, or none.
  std::optional<shell::Bindings> bindings = std::nullopt;
  // false: "record=off", no game is recorded. Only the settings file says it.
  std::optional<bool> record = std::nullopt;
  // false: "demo=off", no demo plays on the main menu. Only the settings file says it.
  std::optional<bool> demo = std::nullopt;
};

struct CommandLine {
  enum Action { Play, Help, Version, Bad } action = Play;
  Choices choices;
  bool noDemo = false;  // --no-demo: no demo on the main menu this time
  std::string replay;  // --replay FILE, or FILE alone: the recorded run to watch instead of playing
  // Bad: the first fault, in French as the code writes it (a "%s" stands for `faultyArgument`);
  // FaultMessage says it in the game's language.
  const char* fault = nullptr;
  std::string faultyArgument;
};

// args: the arguments after the program's name. The arguments after a fault are read too, so
// that a --lang anywhere chooses the language the fault is told in.
CommandLine ParseCommandLine(const std::vector<std::string_view>& args);

// The fault of a Bad command line, one line in the language the game speaks.
std::string FaultMessage(const CommandLine& line);

// The names used on the command line and in the settings file.
std::optional<WindowMode> WindowModeNamed(std::string_view name);
std::optional<Scaling> ScalingNamed(std::string_view name);
std::string_view NameOf(WindowMode mode);
std::string_view NameOf(Scaling scaling);

// The text of --help: the options, the files the game uses and its controls.
std::string Usage();

}  // namespace tw::app
