// SPDX-License-Identifier: GPL-3.0-or-later
// A recorded run's body from anywhere, signed as the game would sign it: the input is the
// bindings' text, then the body's three blocks (the slots file, the start state, the log), so
// that every mutation reaches the body and the log instead of stopping at the check sum. The
// header is made to agree with the log's frames; the reader must then refuse whatever does not
// hold together, and a run it accepts is played for a few hundred frames. Nothing may crash,
// hang or read outside what it was given.

#include <string>

#include "platform/headless/Headless.h"
#include "platform/text/Text.h"
#include "runs/ByteCoding.h"
#include "runs/CommandLog.h"
#include "runs/ReplayFile.h"
#include "runs/ReplayRun.h"

namespace {

constexpr int kPlayedFrames = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static tw::platform::Fonts fonts;
  tw::runs::ByteReader in({data, size});
  tw::runs::ReplayFile run;
  run.gameVersion = "0.1.0";
  run.date = "2027-01-04 00:00";
  run.difficulty = "Moyen";
  run.bindings = in.Text();
  const auto slots = in.Block(), state = in.Block(), log = in.Block();
  if (in.failed || !in.AtEnd()) return -1;
  run.slotsFile.assign(slots.begin(), slots.end());
  run.state.assign(state.begin(), state.end());
  run.answers.assign(log.begin(), log.end());
  tw::runs::CheckLog(run.answers, run.frames);
  const auto read = tw::runs::DecodeReplay(tw::runs::EncodeReplay(run), "999.0.0");
  if (!read.ok) return 0;
  tw::platform::Headless h;
  tw::runs::ReplayRun replay(read.run, h.platform(), fonts, TW_DATA_DIR "/");
  if (!replay.Start()) return 0;
  for (int i = 0; i < kPlayedFrames; ++i) {
    if (replay.PlayFrame() != tw::runs::ReplayRun::Status::Playing) break;
  }
  return 0;
}
