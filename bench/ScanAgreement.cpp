// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScanAgreement.h"

#include "BenchGame.h"
#include "PlainScan.h"
#include "Scenarios.h"
#include "StateDump.h"

namespace tw::bench {

std::string CompareScans(const std::string& dataDir, int frames) {
  // Both games take the same default seed, so only the search differs between them.
  BenchGame indexed(dataDir), plain(dataDir);
  // Replaced before Play, so the briefing's frames already run with the plain scan.
  plain.g().EnemyHits = std::make_unique<PlainScan>();
  for (BenchGame* game : {&indexed, &plain}) {
    game->Play(42);
    FillSaturated(game->g(), game->cx());
  }
  for (int frame = 1; frame <= frames; ++frame) {
    indexed.shell->Step();
    plain.shell->Step();
    // Compared after each step, so the frame reported is the first that differs.
    const std::string difference =
        FirstDifference(DumpState(indexed.f(), indexed.h), DumpState(plain.f(), plain.h));
    if (!difference.empty()) return "frame " + std::to_string(frame) + ", " + difference;
  }
  return "";
}

}  // namespace tw::bench
