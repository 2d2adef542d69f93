// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded run from anywhere: the reader must refuse whatever is not a whole run of this
// format with its message, and a run it accepts is played for a few hundred frames, its
// start state installed and its steps given to the game. Nothing may crash, hang or read
// outside what it was given; the sanitizers see to it.

#include <string>

#include "platform/headless/Headless.h"
#include "platform/text/Text.h"
#include "runs/ReplayFile.h"
#include "runs/ReplayRun.h"

namespace {

constexpr int kPlayedFrames = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tw::platform::Fonts fonts;
  const auto read = tw::runs::DecodeReplay({data, size}, "999.0.0");
  if (!read.ok) return read.error.empty() ? -1 : 0;
  tw::platform::Headless h;
  tw::runs::ReplayRun run(read.run, h.platform(), fonts, TW_DATA_DIR "/");
  if (!run.Start()) return 0;
  for (int i = 0; i < kPlayedFrames; ++i) {
    if (run.PlayFrame() != tw::runs::ReplayRun::Status::Playing) break;
  }
  return 0;
}
