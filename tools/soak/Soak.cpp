// SPDX-License-Identifier: GPL-3.0-or-later
#include "Soak.h"

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <random>

#include "app/AppShell.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/headless/Headless.h"

namespace tw::soak {

namespace {

namespace fs = std::filesystem;
namespace vk = platform::vk;

// Every key the game reads except Escape, which would end the run at once.
constexpr int kKeys[] = {vk::Back,
                         vk::Return,
                         vk::Control,
                         vk::Space,
                         vk::Left,
                         vk::Up,
                         vk::Right,
                         vk::Down,
                         vk::F2,
                         vk::F3,
                         'P',
                         'W',
                         'X',
                         'A',
                         'Q',
                         'Z',
                         'M',
                         'E',
                         vk::Numpad0,
                         vk::Numpad0 + 5,
                         vk::Numpad0 + 9};

// What the game must keep true whatever happens.
std::string Check(app::TMainForm& f, const std::string& folder) {
  // Returns the first broken rule as text, or an empty string when all hold. The in-memory tests
  // come first, so a bad table is reported before any file is opened.
  const auto& g = f.G;
  if (g.GameScreen >= game::kScreenCount)
    return "GameScreen out of range: " + std::to_string(g.GameScreen);
  if (g.Ships.Count() > game::kTableSize || g.PlayerShots.Count() > game::kTableSize ||
      g.LaserBeams.Count() > game::kTableSize || g.EnemyShots.Count() > game::kTableSize ||
      g.AirBonuses.Count() > game::kBonusSlots || g.MoneyBonuses.Count() > game::kBonusSlots ||
      g.Explosions.Count() > game::kExplosionSlots) {
    return "a table holds more than its capacity";
  }
  if (g.SlotIndex < 0 || g.SlotIndex > 9) return "SlotIndex out of range";
  // Both files on disk are whole and readable at every moment.
  try {
    // Anything derived from std::exception that is thrown while loading or reading becomes a
    // failure text in the catch below, so the run ends with a report.
    persist::Score scores(folder + "MeilleurScore.txt");
    scores.LoadBestScores();
    if (persist::ReadLines(scores.Path()).size() != 30) return "MeilleurScore.txt is not 30 lines";
    if (persist::ReadLines(folder + "Partie.txt").size() != 270)
      return "Partie.txt is not 270 lines";
  } catch (const std::exception& e) {
    return std::string("a file on disk is unreadable: ") + e.what();
  }
  return "";
}

}  // namespace

// Finds the VmRSS line and skips its six-character label; stol then passes over the blanks and
// stops at the unit, so "VmRSS:   5120 kB" gives 5120. Without such a line the result is 0.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  }
  return 0;
}

SoakResult RunSoak(const SoakOptions& options) {
  SoakResult result;
  // The process id and seed in the name keep runs going on at the same time out of each other's
  // files.
  const fs::path folder =
      fs::temp_directory_path() /
      ("tidewolf-soak-" + std::to_string(::getpid()) + "-" + std::to_string(options.seed));
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy(options.dataFolder, folder, fs::copy_options::recursive);
  // Check reads both files after the very first frame, so they are reset before any game starts.
  persist::Score(folder / "MeilleurScore.txt").ResetBestScores();
  persist::SauvegardePartie(folder / "Partie.txt").ResetSlots();
  // The trailing slash matters: Check appends file names by plain concatenation.
  const std::string data = folder.string() + "/";

  std::mt19937 dice(options.seed);
  // The draw is 0 to 999, so chance(15) is true for 0 to 14, or 1.5% of the time. All input shares
  // this one generator: an added or removed draw changes everything that follows for a given seed.
  auto chance = [&](int inThousand) { return static_cast<int>(dice() % 1000) < inThousand; };
  platform::Fonts fonts;
  uint32_t gameSeed = options.seed;

  // Each pass plays one game, and the frame count carries over between games. Seed 5 gives games
  // seeded 5, 6, 7 and so on.
  while (result.frames < options.frames && result.failure.empty()) {
    // Declared before the shell, which uses its platform, so that it is destroyed after it.
    platform::Headless h;
    app::AppShell shell(h.platform(), fonts, data, gameSeed++);
    if (!shell.Start()) {
      result.failure = "the game did not start";
      break;
    }
    // Taken once the first game has started, so its start-up memory is part of the baseline.
    if (result.residentStartKb == 0) result.residentStartKb = ResidentKb();
    while (!shell.Ended() && result.frames < options.frames) {
      auto& f = shell.Form();
      for (int key : kKeys) {
        // Enter and Ctrl write files on every frame they are held: short presses, so that the
        // run is not all disk writes.
        const bool writes = key == vk::Return || key == vk::Control;
        // A held key is released with the given chance per frame: about 2 frames for Enter and
        // Ctrl, about 67 for the others.
        if (h.KeyDown(key)) {
          if (chance(writes ? 500 : 15)) h.ReleaseKey(key);
        } else if (chance(writes ? 4 : 15)) {
          h.HoldKey(key);
        }
      }
      if (chance(300)) h.MoveMouse(static_cast<int>(dice() % 800), static_cast<int>(dice() % 600));
      if (chance(40)) h.ClickMouse();
      if (chance(20)) {
        h.SetJoystick({static_cast<uint16_t>(dice()), static_cast<uint16_t>(dice()), chance(500),
                       chance(500)});
      }
      // Now and then the game is taken straight to a screen, as far as play rarely reaches
      // by chance (the shop, the slots in both modes, the name entry).
      if (chance(2)) f.G.GameScreen = static_cast<uint8_t>(dice() % 10);
      if (chance(1)) f.G.Score = static_cast<int>(dice() % 20000);
      shell.Step();
      ++result.frames;
      if (!h.messageBoxes.empty() && h.messageBoxes.back().text.find("Erreur E/S") == 0) {
        result.failure = "an input/output error: " + h.messageBoxes.back().text;
      }
      // Runs after the count is raised, so the first frame is reported as 1. If an input/output
      // error came in the same frame, this text replaces it.
      if (const std::string why = Check(f, data); !why.empty()) {
        result.failure = "frame " + std::to_string(result.frames) + ": " + why;
      }
      // Testing reportEvery first avoids a modulo by zero when reports are off.
      if (options.reportEvery && options.report && result.frames % options.reportEvery == 0) {
        options.report(result.frames, ResidentKb());
      }
      if (!result.failure.empty()) break;
    }
    if (shell.Ended()) ++result.restarts;
  }
  // By now the last shell and its platform are destroyed.
  result.residentEndKb = ResidentKb();
  fs::remove_all(folder);
  return result;
}

}  // namespace tw::soak
