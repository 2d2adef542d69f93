// SPDX-License-Identifier: GPL-3.0-or-later
// Play frames: a typical level-9 frame and the saturated worst case. Each iteration rebuilds
// its state untimed, then times one frame's drawing and update (DrawFrame: the clear and the
// play frame; the present is timed on its own).

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "PlainScan.h"
#include "Scenarios.h"
#include "Spread.h"
#include "runs/StateSnapshot.h"

namespace tw::bench {
namespace {

template <void (*fill)(game::GameState&, shell::Context&)>
void playFrame(benchmark::State& state, int level, bool plainScan = false) {
  BenchGame game(TW_DATA_DIR);
  if (plainScan) game.g().EnemyHits = std::make_unique<PlainScan>();
  game.Play(level);
  for (auto _ : state) {
    state.PauseTiming();
    fill(game.g(), game.cx());
    game.h.audioLog.clear();
    state.ResumeTiming();
    game.shell->DrawFrame();
  }
  state.counters["enemies after"] = game.g().Ships.Count() - 1;
  state.counters["ShipsToSink after"] = game.g().ShipsToSink;
}

void TypicalPlayFrame(benchmark::State& state) {
  playFrame<FillTypical>(state, 9);
}
BENCHMARK(TypicalPlayFrame)->Apply(WithSpread);

void SaturatedPlayFrame(benchmark::State& state) {
  playFrame<FillSaturated>(state, 42);
}
BENCHMARK(SaturatedPlayFrame)->Apply(WithSpread);

// The state check a recorded game makes once every 60 frames, on the saturated state: the
// hash of every variable and every occupied slot.
void SaturatedStateCheck(benchmark::State& state) {
  BenchGame game(TW_DATA_DIR);
  game.Play(42);
  FillSaturated(game.g(), game.cx());
  for (auto _ : state) benchmark::DoNotOptimize(runs::HashState(game.f()));
}
BENCHMARK(SaturatedStateCheck)->Apply(WithSpread);

// The same frame with every shot and beam trying every enemy.
void SaturatedPlayFramePlainScan(benchmark::State& state) {
  playFrame<FillSaturated>(state, 42, true);
}
BENCHMARK(SaturatedPlayFramePlainScan)->Apply(WithSpread);

}  // namespace
}  // namespace tw::bench
