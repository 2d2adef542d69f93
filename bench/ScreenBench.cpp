// SPDX-License-Identifier: GPL-3.0-or-later
// Screens other than play: the text-heaviest help page and the start-up.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "BenchGame.h"
#include "Spread.h"
#include "platform/sdl/Sdl.h"

namespace tw::bench {
namespace {

void HelpPageFrame(benchmark::State& state) {
  BenchGame game(TW_DATA_DIR);
  game.g().GameScreen = game::gsHelp;
  game.g().HelpPage = 0;
  for (auto _ : state) game.shell->DrawFrame();
}
BENCHMARK(HelpPageFrame)->Apply(WithSpread);

// The real back end, except for the fade in, which is left out of the start-up's time: its
// 101 sleeps return at once and its 101 repaints show nothing (the first frame is presented
// with its own colours all the same).
class NoSleepClock final : public platform::Clock {
 public:
  explicit NoSleepClock(platform::Clock& clock) : clock_(clock) {}
  uint32_t Now() override { return clock_.Now(); }
  void Sleep(uint32_t) override {}

 private:
  platform::Clock& clock_;
};

class NoRepaintScreen final : public platform::Screen {
 public:
  explicit NoRepaintScreen(platform::Screen& screen) : screen_(screen) {}
  bool Open() override { return screen_.Open(); }
  bool IsOpen() const override { return screen_.IsOpen(); }
  std::string OpenFailure() const override { return screen_.OpenFailure(); }
  void Present(const platform::Surface& frame, const platform::PaletteEntries& colors) override {
    screen_.Present(frame, colors);
  }
  void Repaint(const platform::PaletteEntries&) override {}
  void SetPointer(platform::Pointer pointer) override { screen_.SetPointer(pointer); }
  void MovePointer(int x, int y) override { screen_.MovePointer(x, y); }
  void ToggleFullscreen() override { screen_.ToggleFullscreen(); }
  void TakeFocus() override { screen_.TakeFocus(); }
  void Close() override { screen_.Close(); }

 private:
  platform::Screen& screen_;
};

// From nothing to the first shown frame of the main menu, as main() does it, on the real SDL
// back end with SDL's dummy video and audio drivers: SDL, the fonts, the best scores, the
// sounds opened and the music started, the three pictures read and mapped (twice, as the
// start-up restores them), the first frame drawn and presented. The samples decode after that
// frame, as in the game, and the end of the program is not timed. Fontconfig's own start is
// made once per process and is not in the later iterations.
void StartupToFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (auto _ : state) {
    auto sdl = std::make_unique<platform::Sdl>();
    NoSleepClock clock(*sdl);
    NoRepaintScreen screen(*sdl);
    platform::Platform pf{screen, *sdl, *sdl, clock, *sdl};
    auto fonts = std::make_unique<platform::Fonts>();
    auto shell = std::make_unique<app::AppShell>(pf, *fonts, TW_DATA_DIR, 1);
    if (!shell->Start()) state.SkipWithError("the game did not start");
    shell->Step();
    state.PauseTiming();
    shell.reset();
    fonts.reset();
    sdl.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(StartupToFirstFrame)->Apply(WithSpread);

}  // namespace
}  // namespace tw::bench
