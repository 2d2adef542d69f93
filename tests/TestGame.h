// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A whole game on the headless back end, over a private copy of the data folder, for tests
// that drive real frames with scripted input and the virtual clock.

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppShell.h"
#include "app/MainForm.h"
#include "platform/headless/Headless.h"
#include "runs/GameRecording.h"

namespace tw::test {

// A fresh folder under the system's temporary folder, removed at the end of the test.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// Copies the generated pictures and sounds and writes fresh text files.
void MakeDataFolder(const std::filesystem::path& folder);

class TestGame {
 public:
  // Starts the program up to its frame loop (the fade in included) unless `start` is false.
  explicit TestGame(uint32_t seed = 1, bool start = true);

  platform::Headless h;
  TempFolder data;
  std::unique_ptr<platform::Fonts> fonts;
  // Follows the steps, as in the game; off until told where to record.
  std::unique_ptr<runs::GameRecording> recording;
  std::unique_ptr<app::AppShell> shell;

  app::TMainForm& f() { return shell->Form(); }
  game::GameState& g() { return shell->Form().G; }

  // A new game from `start`, as the menu's Play button or a slot starts one: the briefing
  // shows next.
  void StartGame(const persist::SavedPlay& start);
  void Frames(int n);
  // Runs frames until `ms` more virtual milliseconds have passed.
  void Ms(int ms);
  void Hold(int virtualKey);
  void Release(int virtualKey) { h.ReleaseKey(virtualKey); }
  void MoveTo(int x, int y);
  void ClickAt(int x, int y);
  bool Sounded(const std::string& line) const;
  void ClearAudioLog() { h.audioLog.clear(); }
};

}  // namespace tw::test
