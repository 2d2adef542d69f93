// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/GameRecording.h"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <iostream>

#include "app/MainForm.h"
#include "persist/Score.h"
#include "persist/TextFile.h"
#include "platform/files/RegularFile.h"
#include "platform/text/Translate.h"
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

// The runs the best-scores file names as it stands now (another copy of the game may have
// written it since this one read it): nothing when it cannot be read.
std::vector<std::string> RunsNamedBy(const std::string& scoresPath) {
  persist::Score scores(scoresPath);
  std::vector<std::string> named;
  try {
    scores.LoadBestScores();
  } catch (const std::exception&) {
    return named;
  }
  for (const auto& row : scores.BestScores) {
    if (!row.RunFile.empty()) named.push_back(row.RunFile);
  }
  return named;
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

void GameRecording::AfterStep(const shell::Commands& step, app::TMainForm& f) {
  if (!on_) return;
  const uint8_t screen = f.G.GameScreen;
  if (recording_) {
    log_.AddStep(step);
    if (step.frame && ++run_.frames % kCheckFrames == 0) {
      const auto hashes = HashState(f);
      log_.AddCheck(CheckRecord(hashes, lastParts_));
      lastParts_ = hashes.parts;
    }
  }
  const bool started = screen == game::gsBriefing && !InGame(lastScreen_);
  if (recording_ && (GameLeft(screen) || started)) {
    f.FinishedRun = std::filesystem::path(finish(f, RunEnd::GameEnded)).filename().string();
  } else if (recording_ && BodySize(run_) + log_.Log().size() + kRoomToClose > place_.longestBody) {
    // The reader refuses a longer run: this one ends here, whole, and the game goes on.
    const std::string path = finish(f, RunEnd::LimitReached);
    if (!path.empty()) {
      std::cerr << "tidewolf: "
                << persist::FillIn(_("l'enregistrement %s a atteint la plus grande taille "
                                     "qu'un enregistrement peut avoir : il s'arrête là"),
                                   {path})
                << "\n";
    }
  }
  if (started) begin(f);
  lastScreen_ = screen;
}

void GameRecording::AfterPass(app::TMainForm& f, bool ended) {
  if (on_ && recording_ && ended) finish(f, RunEnd::GameEnded);
}

void GameRecording::begin(screens::Form& f) {
  // A run cut at the format's limit is not its game's: no row names it.
  f.FinishedRun.clear();
  run_ = ReplayFile{};
  run_.gameVersion = place_.gameVersion;
  run_.startMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                     std::chrono::system_clock::now().time_since_epoch())
                     .count();
  run_.date = LocalDate();
  run_.difficulty = f.G.DifficultyName;
  run_.startLevel = f.G.Level;
  run_.bindings = shell::BindingsText(f.Cx.bindings);
  const auto slots = platform::ReadRegularFile(f.G.Slots.Path(), kLargestBody);
  run_.slotsFile.assign(slots.bytes.begin(), slots.bytes.end());
  run_.state = SaveState(f);
  lastParts_ = HashState(f).parts;
  log_.Begin();
  recording_ = true;
}

std::string GameRecording::finish(screens::Form& f, RunEnd end) {
  recording_ = false;
  log_.AddEnd(EndRecord(HashState(f)));
  run_.endLevel = f.G.Level;
  run_.endScore = f.G.Score;
  run_.end = end;
  run_.answers = log_.Log();
  try {
    return SaveReplay(place_.folder, run_, RunsNamedBy(f.G.Scores.Path()));
  } catch (const std::exception& error) {
    std::cerr << "tidewolf: " << _("la partie n'a pas été enregistrée : ") << error.what() << "\n";
    return "";
  }
}

}  // namespace tw::runs
