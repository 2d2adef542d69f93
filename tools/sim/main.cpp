// SPDX-License-Identifier: GPL-3.0-or-later
// tidewolf-sim: runs the real game on the headless back end from a script.
//   tidewolf-sim [--data DIR] [--seed N] [--out DIR] [--lang fr|en] SCRIPT

#include <charconv>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "Script.h"
#include "Shot.h"
#include "app/AppShell.h"
#include "platform/Headless.h"
#include "platform/Language.h"
#include "platform/RegularFile.h"
#include "screens/Question.h"
#include "screens/Variables.h"
#include "shell/Audio.h"

namespace {

// The exit statuses: 0 when the script ran, kBadScript for bad options or a bad script,
// kShotFailed when a `shot` could not be written (the script runs to its end all the same),
// kNotStarted when the game could not start (its data folder missing, for one).
constexpr int kBadScript = 2;
constexpr int kShotFailed = 3;
constexpr int kNotStarted = 4;
constexpr size_t kLargestScript = 16 * tw::platform::kMiB;

constexpr const char* kUsage =
    "usage: tidewolf-sim [--data DIR] [--seed N] [--out DIR] [--lang fr|en] SCRIPT\n";

std::filesystem::path ExecutableFolder(const char* argv0) {
  std::error_code error;
  auto self = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) self = std::filesystem::absolute(argv0);
  return self.parent_path();
}

// The sound in force, after the game's variables: the volumes the game set and what channel 17,
// the weapon loops', sounds like.
void PrintSound(const tw::platform::Headless& headless) {
  const tw::platform::SoundHandle loop = headless.StreamOn(tw::shell::EffectStreamChannel);
  const std::string loopName =
      loop ? std::filesystem::path(headless.SoundName(loop)).stem().string() : "none";
  std::cout << "EffectsVolume=" << headless.sfxVolume << "\n"
            << "MusicVolume=" << headless.channelVolume[tw::shell::MusicChannel] << "\n"
            << "Channel17=" << loopName << "\n"
            << "Channel17Volume=" << headless.StreamVolumeHeard(tw::shell::EffectStreamChannel)
            << "\n";
}

class Runner {
 public:
  Runner(tw::platform::Headless& headless, tw::app::AppShell& shell, std::string outDir)
      : headless_(headless), shell_(shell), outDir_(std::move(outDir)) {}

  bool ShotFailed() const { return shotFailed_; }

  // Prints the boxes shown since the last call, and the question of a reset when it comes up.
  void ReportBoxes() {
    for (; boxesShown_ < headless_.messageBoxes.size(); ++boxesShown_) {
      std::cout << "MessageBox: " << headless_.messageBoxes[boxesShown_].text << "\n";
    }
    const bool asking = tw::screens::Asking(shell_.Form());
    if (asking && !questionShown_)
      std::cout << "Question: " << tw::screens::QuestionText(shell_.Form()) << "\n";
    questionShown_ = asking;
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
        const std::string why =
            tw::sim::WritePng(path, headless_.LastFrame(), headless_.LastColors());
        if (!why.empty()) {
          std::cerr << "line " << c.line << ": cannot write " << path << ": " << why << "\n";
          shotFailed_ = true;
        }
        break;
      }
      case Command::Dump:
        for (const auto& line : tw::screens::DumpVariables(f)) std::cout << line << "\n";
        PrintSound(headless_);
        for (const auto& line : tw::screens::DumpBindings(f)) std::cout << line << "\n";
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
  tw::app::AppShell& shell_;
  std::string outDir_;
  size_t boxesShown_ = 0;
  bool questionShown_ = false;
  bool shotFailed_ = false;
};

// A seed is a plain decimal number that random() can take: no sign, no blank, nothing after.
std::optional<uint32_t> ParseSeed(const std::string& text) {
  uint32_t seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return seed;
}

int Refuse(const std::string& why) {
  std::cerr << "tidewolf-sim: " << why << "\n";
  return kBadScript;
}

}  // namespace

int main(int argc, char** argv) {
  const auto executableFolder = ExecutableFolder(argv[0]);
  std::string dataDir = (executableFolder / "data").string();
  // Scenarios must not depend on the machine's locale: French unless told otherwise.
  auto language = tw::platform::Language::French;
  std::string outDir = ".";
  uint32_t seed = 1;
  std::string scriptPath;
  bool scriptGiven = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--data" || arg == "--seed" || arg == "--out" || arg == "--lang") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--lang") {
        const auto named = tw::platform::LanguageNamed(value);
        if (!named) {
          std::cerr << kUsage;
          return kBadScript;
        }
        language = *named;
      }
      if (arg == "--data") dataDir = value;
      if (arg == "--out") outDir = value;
      if (arg == "--seed") {
        const auto parsed = ParseSeed(value);
        if (!parsed) return Refuse("bad seed '" + value + "': a number from 0 to 4294967295");
        seed = *parsed;
      }
    } else if (!scriptGiven && arg.rfind("-", 0) != 0) {
      scriptPath = arg;
      scriptGiven = true;
    } else {
      std::cerr << kUsage;
      return kBadScript;
    }
  }
  if (!scriptGiven) {
    std::cerr << kUsage;
    return kBadScript;
  }
  // A folder, a FIFO or a device named as the script is refused at once, never waited on.
  const tw::platform::FileRead file = tw::platform::ReadRegularFile(scriptPath, kLargestScript);
  if (file.error == EINVAL) return Refuse(scriptPath + ": not a regular file");
  if (file.error == EFBIG) return Refuse(scriptPath + ": larger than 16 MiB");
  if (file.error != 0)
    return Refuse("cannot read " + scriptPath + ": " + std::strerror(file.error));
  const auto parsed = tw::sim::ParseScript(file.bytes);
  if (!parsed.error.empty()) {
    std::cerr << scriptPath << ": " << parsed.error << "\n";
    return kBadScript;
  }
  if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';

  if (const std::string unusable = tw::platform::UseLanguage(
          language, tw::platform::LocaleFolder(executableFolder.string()));
      !unusable.empty()) {
    std::cerr << "tidewolf-sim: " << unusable << "\n";
  }
  tw::platform::Headless headless;
  tw::platform::Fonts fonts;
  tw::app::AppShell shell(headless.platform(), fonts, dataDir, seed);
  Runner runner(headless, shell, outDir);
  const bool started = shell.Start();
  runner.ReportBoxes();
  if (!started) {
    std::cout << "Exit\n";
    return kNotStarted;
  }
  for (const auto& command : parsed.commands) {
    if (shell.Ended()) break;
    if (!runner.Run(command)) return kBadScript;
  }
  if (shell.Ended()) std::cout << "Exit\n";
  return runner.ShotFailed() ? kShotFailed : 0;
}
