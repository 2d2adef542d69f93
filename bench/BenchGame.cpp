// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchGame.h"

#include <cstdlib>
#include <filesystem>

#include "game/GameStart.h"

namespace tw::bench {

BenchGame::BenchGame(const std::string& dataDir, uint32_t seed, const std::string& userDir)
    : fonts(std::make_unique<platform::Fonts>()),
      recording(std::make_unique<runs::GameRecording>()),
      shell(std::make_unique<app::AppShell>(h.platform(), *fonts, dataDir, seed, userDir)) {
  shell->ObserveSteps(*recording);
  // The game records every game by default: its frames are timed with the recording on (no
  // game ends here, so no run is written). TIDEWOLF_BENCH_UNRECORDED=1 times them without, to
  // show what the recording costs.
  if (!std::getenv("TIDEWOLF_BENCH_UNRECORDED")) {
    recording->RecordTo({std::filesystem::temp_directory_path().string() + "/", "bench"});
  }
  shell->Start();
}

void BenchGame::Play(int level) {
  persist::SavedPlay v = game::QuickStart;
  v.Level = level;
  v.ShipsToSink = 3 * level;
  // Started as a step, as the menu starts a game: the briefing shows from the next frame.
  f().RunStep([&] { game::StartGame(f().Cx, f().G, v); });
  // The briefing lasts a few virtual seconds.
  for (int i = 0; i < 1000 && g().GameScreen != game::gsPlay; ++i) shell->Step();
}

}  // namespace tw::bench
