// SPDX-License-Identifier: GPL-3.0-or-later
// The best-scores file as the game reads it at start-up: any bytes either load or raise the
// conversion error, and a loaded table is saved and read back unchanged.

#include "Require.h"
#include "ScratchFile.h"
#include "persist/Score.h"
#include "platform/Errors.h"

namespace {

bool SameRows(const tw::persist::Score& a, const tw::persist::Score& b) {
  for (size_t row = 0; row < a.BestScores.size(); ++row) {
    const auto& x = a.BestScores[row];
    const auto& y = b.BestScores[row];
    if (x.BestScore != y.BestScore || x.BestName != y.BestName || x.BestLevel != y.BestLevel) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tw::fuzz::ScratchFile scratch("MeilleurScore.txt");
  scratch.Write(data, size);
  tw::persist::Score score(scratch.Path());
  try {
    score.LoadBestScores();
  } catch (const tw::EConvertError&) {
    return 0;  // a score line that is not a number: the game reports it and stops
  }
  score.SaveBestScores();
  tw::persist::Score reread(scratch.Path());
  reread.LoadBestScores();
  tw::fuzz::Require(SameRows(score, reread), "a loaded table reads back the same after saving");
  return 0;
}
