// SPDX-License-Identifier: GPL-3.0-or-later
// tidewolf-sim: runs the real game on the headless back end from a script.
//   tidewolf-sim [--data DIR] [--seed N] [--out DIR] SCRIPT

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Script.h"
#include "Shot.h"
#include "platform/Headless.h"
#include "screens/Variables.h"
#include "shell/AppShell.h"

namespace {

constexpr int kBadScript = 2;

std::string DefaultDataFolder(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return (self.parent_path() / "data").string();
}

class Runner {
 public:
  Runner(tw::platform::Headless& headless, tw::shell::AppShell& shell, std::string outDir)
      : headless_(headless), shell_(shell), outDir_(std::move(outDir)) {}

  // Prints the boxes shown since the last call.
  void ReportBoxes() {
    for (; boxesShown_ < headless_.messageBoxes.size(); ++boxesShown_) {
      std::cout << "MessageBox: " << headless_.messageBoxes[boxesShown_].text << "\n";
    }
  }

  // False when the script is bad at run time (exit 2).
  bool Run(const tw::sim::Command& c) {
    using tw::sim::Command;
    auto& f = shell_.Form();
    switch (c.kind) {
      case Command::Frames:
        for (int i = 0; i < c.numbers[0] && !shell_.Ended(); ++i) Step();
        break;
      case Command::Ms: {
        const uint64_t until = headless_.Micros() + static_cast<uint64_t>(c.numbers[0]) * 1000;
        while (headless_.Micros() < until && !shell_.Ended()) Step();
        break;
      }
      case Command::Down:
        headless_.HoldKey(c.numbers[0]);
        Pump();
        break;
      case Command::Up:
        headless_.ReleaseKey(c.numbers[0]);
        break;
      case Command::Move:
        headless_.MoveMouse(c.numbers[0], c.numbers[1]);
        Pump();
        break;
      case Command::Click:
        headless_.ClickMouse();
        Pump();
        break;
      case Command::Joy:
        headless_.SetJoystick({static_cast<uint16_t>(c.numbers[0]),
                               static_cast<uint16_t>(c.numbers[1]), c.numbers[2] != 0,
                               c.numbers[3] != 0});
        break;
      case Command::PadButton:
        headless_.PressPad(static_cast<tw::platform::PadButton>(c.numbers[0]), c.numbers[1] != 0);
        Pump();
        break;
      case Command::PadAxis:
        headless_.TiltPad(static_cast<tw::platform::PadAxis>(c.numbers[0]),
                          static_cast<int16_t>(c.numbers[1]));
        break;
      case Command::Set:
        if (!tw::screens::SetVariable(f, c.name, c.value)) {
          std::cerr << "line " << c.line << ": cannot set " << c.name << " to '" << c.value
                    << "'\n";
          return false;
        }
        break;
      case Command::Shot: {
        const std::string path = (std::filesystem::path(outDir_) / (c.name + ".png")).string();
        if (!tw::sim::WritePng(path, headless_.LastFrame(), headless_.LastColors())) {
          std::cerr << "line " << c.line << ": cannot write " << path << "\n";
        }
        break;
      }
      case Command::Dump:
        for (const auto& line : tw::screens::DumpVariables(f)) std::cout << line << "\n";
        break;
    }
    return true;
  }

 private:
  void Step() {
    shell_.Step();
    ReportBoxes();
  }
  void Pump() {
    shell_.PumpEvents();
    ReportBoxes();
  }

  tw::platform::Headless& headless_;
  tw::shell::AppShell& shell_;
  std::string outDir_;
  size_t boxesShown_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string dataDir = DefaultDataFolder(argv[0]);
  std::string outDir = ".";
  uint32_t seed = 1;
  std::string scriptPath;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--data" || arg == "--seed" || arg == "--out") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--data") dataDir = value;
      if (arg == "--out") outDir = value;
      if (arg == "--seed") seed = static_cast<uint32_t>(std::stoul(value));
    } else if (scriptPath.empty() && arg.rfind("--", 0) != 0) {
      scriptPath = arg;
    } else {
      std::cerr << "usage: tidewolf-sim [--data DIR] [--seed N] [--out DIR] SCRIPT\n";
      return kBadScript;
    }
  }
  if (scriptPath.empty()) {
    std::cerr << "usage: tidewolf-sim [--data DIR] [--seed N] [--out DIR] SCRIPT\n";
    return kBadScript;
  }
  std::ifstream file(scriptPath, std::ios::binary);
  if (!file) {
    std::cerr << "cannot read " << scriptPath << "\n";
    return kBadScript;
  }
  std::stringstream text;
  text << file.rdbuf();
  const auto parsed = tw::sim::ParseScript(text.str());
  if (!parsed.error.empty()) {
    std::cerr << scriptPath << ": " << parsed.error << "\n";
    return kBadScript;
  }
  if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';

  tw::platform::Headless headless;
  tw::platform::Fonts fonts;
  tw::shell::AppShell shell(headless.platform(), fonts, dataDir, seed);
  Runner runner(headless, shell, outDir);
  shell.Start();
  runner.ReportBoxes();
  for (const auto& command : parsed.commands) {
    if (shell.Ended()) break;
    if (!runner.Run(command)) return kBadScript;
  }
  if (shell.Ended()) std::cout << "Exit\n";
  return 0;
}
