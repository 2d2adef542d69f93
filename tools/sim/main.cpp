// SPDX-License-Identifier: GPL-3.0-or-later
// tidewolf-sim: runs the real game on the headless back end from a script.
//   tidewolf-sim [--data DIR] [--seed N] [--out DIR] [--lang fr|en] [--record DIR] [--no-sound]
//                [--demo] SCRIPT
//   tidewolf-sim [--data DIR] [--out DIR] [--lang fr|en] --replay FILE [SCRIPT]
//   tidewolf-sim [--data DIR] [--lang fr|en] --verify-replay FILE [--time]

#include <charconv>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>

#include "Script.h"
#include "Shot.h"
#include "app/AppShell.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/RegularFile.h"
#include "platform/headless/Headless.h"
#include "platform/text/Language.h"
#include "runs/Demo.h"
#include "runs/GameRecording.h"
#include "runs/ReplayFile.h"
#include "runs/ReplayRun.h"
#include "runs/RunViewer.h"
#include "screens/Question.h"
#include "screens/Variables.h"
#include "shell/Audio.h"

namespace {

// The exit statuses: 0 when the script ran, kMismatch when a replayed run stopped matching,
// kBadScript for bad options, a bad script or an unusable recorded run,
// kShotFailed when a `shot` could not be written (the script runs to its end all the same),
// kNotStarted when the game could not start (its data folder missing, for one).
constexpr int kMismatch = 1;
constexpr int kBadScript = 2;
constexpr int kShotFailed = 3;
constexpr int kNotStarted = 4;
constexpr size_t kLargestScript = 16 * tw::platform::kMiB;
// One line, as every refusal is.
constexpr const char* kUsage =
    "usage: tidewolf-sim [--data DIR] [--seed N] [--out DIR] [--lang fr|en] [--record DIR] "
    "[--no-sound] [--demo] SCRIPT | --replay FILE [SCRIPT] | --verify-replay FILE [--time]\n";

std::filesystem::path ExecutableFolder(const char* argv0) {
  const std::string folder = tw::platform::ProgramFolder();
  if (folder != ".") return folder;
  return std::filesystem::absolute(argv0).parent_path();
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
  // A recorded run plays instead of the script's input: its frames are the run's.
  void Replay(tw::runs::ReplayRun& run) { replay_ = &run; }
  bool Ended() const {
    return shell_.Ended() ||
           (replay_ && replay_->Current() != tw::runs::ReplayRun::Status::Playing);
  }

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
    const bool input = c.kind != Command::Frames && c.kind != Command::Ms &&
                       c.kind != Command::Shot && c.kind != Command::Dump;
    if (replay_ && input) {
      std::cerr << "line " << c.line << ": a recorded run takes no input\n";
      return false;
    }
    switch (c.kind) {
      case Command::Frames:
        for (int i = 0; i < c.numbers[0] && !Ended(); ++i) Step();
        break;
      case Command::Ms: {
        const uint64_t until = headless_.Micros() + static_cast<uint64_t>(c.numbers[0]) * 1000;
        while (headless_.Micros() < until && !Ended()) Step();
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
        PrintView();
        break;
    }
    return true;
  }

 private:
  // The run that has the window instead of the form, while one has it.
  void PrintView() const {
    const tw::app::SteppedView* view = shell_.View();
    if (!view) return;
    const tw::app::ViewState state = view->State();
    std::cout << "Viewer=" << state.run << "\n"
              << "ViewerFrame=" << state.frame << "\n"
              << "ViewerSpeed=" << state.speed << "\n"
              << "ViewerPaused=" << (state.paused ? "True" : "False") << "\n";
  }
  void Step() {
    if (replay_) {
      replay_->PlayFrame();
    } else {
      shell_.Step();
    }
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
  tw::runs::ReplayRun* replay_ = nullptr;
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

// The script of a run that is played again, parsed; exits 2 at a bad one.
std::optional<std::vector<tw::sim::Command>> LoadScript(const std::string& path, int& status) {
  // A folder, a FIFO or a device named as the script is refused at once, never waited on.
  const tw::platform::FileRead file = tw::platform::ReadRegularFile(path, kLargestScript);
  if (file.error == EINVAL)
    status = Refuse(path + ": not a regular file");
  else if (file.error == EFBIG)
    status = Refuse(path + ": larger than 16 MiB");
  else if (file.error != 0)
    status = Refuse("cannot read " + path + ": " + std::strerror(file.error));
  if (file.error != 0) return std::nullopt;
  auto parsed = tw::sim::ParseScript(file.bytes);
  if (!parsed.error.empty()) {
    std::cerr << path << ": " << parsed.error << "\n";
    status = kBadScript;
    return std::nullopt;
  }
  return std::move(parsed.commands);
}

struct RunOptions {
  std::string path, script, dataDir, outDir;
  tw::platform::Language language;
  std::string localeFolder;
  bool verify, timed;
};

// --replay and --verify-replay: 0 when the run plays to its end and every check matches,
// kMismatch at the first mismatch, kBadScript for a file or script that cannot be used,
// kShotFailed when a `shot` of the script could not be written, kNotStarted when the game could
// not start.
int PlayRun(const RunOptions& o) {
  int status = 0;
  std::optional<std::vector<tw::sim::Command>> commands;
  if (!o.script.empty() && !(commands = LoadScript(o.script, status))) return status;
  if (const std::string unusable = tw::platform::UseLanguage(o.language, o.localeFolder);
      !unusable.empty()) {
    std::cerr << "tidewolf-sim: " << unusable << "\n";
  }
  const auto read = tw::runs::ReadReplayFile(o.path, TIDEWOLF_VERSION);
  if (!read.ok) return Refuse(read.error);
  tw::platform::Headless headless;
  tw::platform::Fonts fonts;
  tw::runs::ReplayRun run(read.run, headless.platform(), fonts, o.dataDir);
  Runner runner(headless, run.Shell(), o.outDir);
  runner.Replay(run);
  const bool installed = run.Start();
  runner.ReportBoxes();
  if (!installed) {
    Refuse(o.path + " : " + run.Problem());
    return run.GameFailed() ? kNotStarted : kBadScript;
  }
  const auto started = std::chrono::steady_clock::now();
  if (commands) {
    for (const auto& command : *commands) {
      if (runner.Ended()) break;
      if (!runner.Run(command)) return kBadScript;
    }
  } else {
    while (run.PlayFrame() == tw::runs::ReplayRun::Status::Playing) runner.ReportBoxes();
    runner.ReportBoxes();
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  if (run.Current() == tw::runs::ReplayRun::Status::Damaged) {
    return Refuse(o.path + " : " + run.Problem());
  }
  if (run.Current() == tw::runs::ReplayRun::Status::Mismatch) {
    std::cout << o.path << ": mismatch at " << run.Problem() << "\n";
    return kMismatch;
  }
  if (run.Current() == tw::runs::ReplayRun::Status::Matched) {
    std::cout << o.path << ": " << run.Frame() << " frames, every check matches\n";
  }
  if (o.timed && run.Frame() > 0) {
    std::cout << "frames per second: " << static_cast<long long>(run.Frame() / took.count())
              << "\ntime per frame: " << took.count() * 1000 / run.Frame() << " ms\n";
  }
  if (run.Shell().Ended()) std::cout << "Exit\n";
  return runner.ShotFailed() ? kShotFailed : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments = tw::platform::ProgramArguments(argc, argv);
  std::vector<char*> pointers;
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  argc = static_cast<int>(arguments.size());
  argv = pointers.data();
  const auto executableFolder = ExecutableFolder(argv[0]);
  std::string dataDir = (executableFolder / "data").string();
  // Scenarios must not depend on the machine's locale: French unless told otherwise.
  auto language = tw::platform::Language::French;
  std::string outDir = ".";
  uint32_t seed = 1;
  std::string scriptPath;
  bool scriptGiven = false;
  std::string replayPath, recordDir;
  bool verify = false, timed = false, noSound = false, demo = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--replay" || arg == "--verify-replay") && i + 1 < argc && replayPath.empty()) {
      replayPath = argv[++i];
      verify = arg == "--verify-replay";
    } else if (arg == "--time") {
      timed = true;
    } else if (arg == "--no-sound") {
      noSound = true;
    } else if (arg == "--demo") {
      demo = true;
    } else if ((arg == "--data" || arg == "--seed" || arg == "--out" || arg == "--lang" ||
                arg == "--record") &&
               i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "--record") recordDir = value + "/";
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
  // --time measures a verification; a verification plays no script.
  if ((!scriptGiven && replayPath.empty()) || (timed && !verify) || (verify && scriptGiven) ||
      (demo && !replayPath.empty())) {
    std::cerr << kUsage;
    return kBadScript;
  }
  if (!dataDir.empty() && dataDir.back() != '/') dataDir += '/';
  if (!replayPath.empty()) {
    return PlayRun({replayPath, scriptPath, dataDir, outDir, language,
                    tw::platform::LocaleFolder(executableFolder.string()), verify, timed});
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

  if (const std::string unusable = tw::platform::UseLanguage(
          language, tw::platform::LocaleFolder(executableFolder.string()));
      !unusable.empty()) {
    std::cerr << "tidewolf-sim: " << unusable << "\n";
  }
  tw::platform::Headless headless;
  // A machine without a sound device: the game plays on, silent.
  headless.noSoundDevice = noSound;
  tw::platform::Fonts fonts;
  tw::runs::GameRecording recording;
  tw::app::AppShell shell(headless.platform(), fonts, dataDir, seed);
  shell.ObserveSteps(recording);
  // Each game the script plays is recorded, as the game records its players' games.
  if (!recordDir.empty()) recording.RecordTo({recordDir, TIDEWOLF_VERSION});
  // The game's demo, on the simulator's machine: no part of any recorded game.
  if (demo) {
    shell.PlayDemosWith([&headless, &fonts, &dataDir] {
      return tw::runs::StartDemo(headless.platform(), fonts, dataDir, dataDir + "replays/",
                                 TIDEWOLF_VERSION);
    });
  }
  shell.WatchRunsWith(
      [&headless, &fonts, &dataDir](const std::string& path, const std::string& about) {
        return tw::runs::WatchInGame(headless.platform(), fonts, dataDir, path, about,
                                     TIDEWOLF_VERSION);
      });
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
