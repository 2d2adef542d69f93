// Screens other than play: the text-heaviest help page and the start-up.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "Spread.h"

namespace tw::bench {
namespace {

void HelpPageFrame(benchmark::State& state) {
  BenchGame game(TW_DATA_DIR);
  game.g().GameScreen = game::gsHelp;
  game.g().HelpPage = 0;
  for (auto _ : state) game.f().DrawFrame();
}
BENCHMARK(HelpPageFrame)->Apply(WithSpread);

}  // namespace
}  // namespace tw::bench
