// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestGame.h"

#include <unistd.h>
#include <algorithm>
#include <atomic>

#include "game/GameStart.h"
#include "persist/SauvegardePartie.h"
#include "persist/Score.h"

namespace tw::test {

namespace fs = std::filesystem;

// Sets up a game that tests drive by hand: a temporary folder filled with data, then fonts and a
// shell over the headless platform. The key and mouse helpers defined here change the headless
// input and pump the shell's events at once, without running a frame. Frames and Ms step the shell
// until their count or virtual time is reached, or the program ends.
TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the counter keeps apart the
  // folders of one process.
  path_ = fs::temp_directory_path() /
          ("tidewolf-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  // Clears what an earlier process with the same id may have left.
  fs::remove_all(path_);
  fs::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code error;
  // A folder without owner permissions could not be emptied, so they are given back first. The
  // error-code overloads report failures without throwing, as a destructor must not throw.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, error);
  fs::remove_all(path_, error);
}

void MakeDataFolder(const fs::path& folder) {
  const fs::path generated = fs::path(TW_BUILD_DIR) / "data";
  for (const char* sub : {"Images", "sons"}) {
    fs::create_directories(folder / sub);
    // Without generated files the subfolder is still made, but stays empty.
    if (fs::exists(generated / sub)) {
      fs::copy(generated / sub, folder / sub,
               fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
  }
  persist::Score((folder / "MeilleurScore.txt").string()).ResetBestScores();
  persist::SauvegardePartie((folder / "Partie.txt").string()).ResetSlots();
}

TestGame::TestGame(uint32_t seed, bool start) {
  MakeDataFolder(data.path());
  fonts = std::make_unique<platform::Fonts>();
  recording = std::make_unique<runs::GameRecording>();
  shell = std::make_unique<app::AppShell>(h.platform(), *fonts, data.path().string() + "/", seed);
  shell->ObserveSteps(*recording);
  if (start) shell->Start();
}

void TestGame::StartGame(const persist::SavedPlay& start) {
  f().RunStep([&] { game::StartGame(f().Cx, g(), start); });
}

void TestGame::Frames(int n) {
  for (int i = 0; i < n && !shell->Ended(); ++i) shell->Step();
}

void TestGame::Ms(int ms) {
  // The clock counts microseconds. Whole frames are run, so the last one may carry it past
  // `until`; with `ms` at 0 none is run.
  const uint64_t until = h.Micros() + static_cast<uint64_t>(ms) * 1000;
  while (h.Micros() < until && !shell->Ended()) shell->Step();
}

void TestGame::Hold(int virtualKey) {
  h.HoldKey(virtualKey);
  shell->PumpEvents();
}

void TestGame::MoveTo(int x, int y) {
  h.MoveMouse(x, y);
  shell->PumpEvents();
}

void TestGame::ClickAt(int x, int y) {
  h.MoveMouse(x, y);
  h.ClickMouse();
  shell->PumpEvents();
}

bool TestGame::Sounded(const std::string& line) const {
  // The whole log entry must match, and entries from before the last ClearAudioLog are gone.
  return std::find(h.audioLog.begin(), h.audioLog.end(), line) != h.audioLog.end();
}

}  // namespace tw::test
