// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/Demo.h"

#include <filesystem>

#include "platform/text/Translate.h"
#include "runs/ReplayFile.h"
#include "runs/RunViewer.h"

namespace tw::runs {

std::string ChooseDemo(const std::string& replaysFolder, const std::string& dataDir,
                       std::string_view gameVersion) {
  std::string best;
  int bestScore = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator it(replaysFolder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() != ".twr" || !it->is_regular_file(error)) continue;
    const std::string path = it->path().string();
    const ReplayRead read = ReadReplayFile(path, gameVersion);
    // The newest of equal scores: names sort by the start, and the folder's order is none.
    if (!read.ok || read.run.endScore <= 0 || read.run.endScore < bestScore) continue;
    if (read.run.endScore == bestScore && !best.empty() && path < best) continue;
    best = path;
    bestScore = read.run.endScore;
  }
  if (!best.empty()) return best;
  const std::string shipped = dataDir + "demo.twr";
  return ReadReplayFile(shipped, gameVersion).ok ? shipped : "";
}

std::unique_ptr<app::SteppedView> StartDemo(platform::Platform& device, platform::Fonts& fonts,
                                            const std::string& dataDir,
                                            const std::string& replaysFolder,
                                            std::string_view gameVersion) {
  const std::string run = ChooseDemo(replaysFolder, dataDir, gameVersion);
  if (run.empty()) return nullptr;
  auto demo = std::make_unique<RunViewer>(
      device, fonts, dataDir, run, gameVersion,
      ViewerOptions{.demo = true, .inGame = true, .title = _("Démonstration"), .about = ""});
  if (!demo->Start()) return nullptr;
  return demo;
}

}  // namespace tw::runs
