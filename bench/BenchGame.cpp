// SPDX-License-Identifier: GPL-3.0-or-later
#include "BenchGame.h"

#include "screens/GameStart.h"

namespace tw::bench {

BenchGame::BenchGame(const std::string& dataDir, uint32_t seed)
    : fonts(std::make_unique<platform::Fonts>()),
      shell(std::make_unique<shell::AppShell>(h.platform(), *fonts, dataDir, seed)) {
  shell->Start();
}

void BenchGame::Play(int level) {
  screens::StartValues v = screens::QuickStart;
  v.Level = level;
  v.ShipsToSink = 3 * level;
  screens::StartGame(f(), v);
  // The briefing lasts a few virtual seconds.
  for (int i = 0; i < 1000 && g().GameScreen != game::gsPlay; ++i) shell->Step();
}

}  // namespace tw::bench
