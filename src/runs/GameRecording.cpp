// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/GameRecording.h"

#include <ctime>
#include <iostream>

#include "app/MainForm.h"
#include "platform/files/RegularFile.h"
#include "shell/Bindings.h"

namespace tw::runs {

namespace {

// The screens of a game under way; entering the briefing from any other starts a game.
bool InGame(uint8_t screen) {
  return screen == game::gsPlay || screen == game::gsBriefing || screen == game::gsShop;
}

// A game is over once it reaches the game-over screen or the main menu.
bool GameLeft(uint8_t screen) {
  return screen == game::gsGameOver || screen == game::gsMainMenu;
}

std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
  return text;
}

}  // namespace

std::vector<uint8_t> CheckRecord(const StateHashes& now, const std::vector<uint8_t>& before) {
  std::vector<uint8_t> changed((now.parts.size() + 7) / 8);
  ByteWriter w;
  // Room for the whole record at once: GCC 12 for arm64 otherwise sees the first insertion
  // after the growth as overflowing the old buffer.
  w.bytes.reserve(4 + changed.size() + now.parts.size());
  w.Fixed32(now.whole);
  std::vector<uint8_t> bytes;
  for (size_t k = 0; k < now.parts.size(); ++k) {
    if (k < before.size() && before[k] == now.parts[k]) continue;
    changed[k / 8] |= static_cast<uint8_t>(1u << (k % 8));
    bytes.push_back(now.parts[k]);
  }
  w.Raw(changed);
  w.Raw(bytes);
  return w.bytes;
}

std::vector<uint8_t> EndRecord(const StateHashes& now) {
  ByteWriter w;
  w.Fixed32(now.whole);
  w.Raw(now.parts);
  return w.bytes;
}

void GameRecording::AfterPass(app::LoopPass pass, app::TMainForm& f, bool ended) {
  if (!on_) return;
  const UnitKind kind = pass == app::LoopPass::Frame ? UnitKind::Frame : UnitKind::Events;
  const uint8_t screen = f.G.GameScreen;
  if (answers_.Recording()) {
    answers_.EndUnit(kind);
    if (kind == UnitKind::Frame && ++run_.frames % kCheckFrames == 0) {
      const auto hashes = HashState(f);
      answers_.AddCheck(CheckRecord(hashes, lastParts_));
      lastParts_ = hashes.parts;
    }
  }
  const bool started = screen == game::gsBriefing && !InGame(lastScreen_);
  if (answers_.Recording() && (ended || GameLeft(screen) || started)) finish(f);
  if (started && !ended) begin(f);
  lastScreen_ = screen;
}

void GameRecording::begin(screens::Form& f) {
  run_ = ReplayFile{};
  run_.gameVersion = place_.gameVersion;
  run_.date = LocalDate();
  run_.difficulty = f.G.DifficultyName;
  run_.startLevel = f.G.Level;
  run_.bindings = shell::BindingsText(f.Cx.bindings);
  const auto slots = platform::ReadRegularFile(f.G.Slots.Path(), kLargestReplay);
  run_.slotsFile.assign(slots.bytes.begin(), slots.bytes.end());
  run_.state = SaveState(f);
  lastParts_ = HashState(f).parts;
  answers_.Begin();
}

void GameRecording::finish(screens::Form& f) {
  answers_.AddEnd(EndRecord(HashState(f)));
  run_.endLevel = f.G.Level;
  run_.endScore = f.G.Score;
  run_.answers = answers_.Log();
  try {
    SaveReplay(place_.folder, run_);
  } catch (const std::exception& error) {
    std::cerr << "tidewolf: the run was not recorded: " << error.what() << "\n";
  }
}

}  // namespace tw::runs
