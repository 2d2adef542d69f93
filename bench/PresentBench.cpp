// SPDX-License-Identifier: GPL-3.0-or-later
// The present step's own work, as the window back end does it before handing the texture to
// SDL: a changed frame (every play frame: the background scrolls) is compared, kept and
// converted through the palette to 32-bit pixels; an unchanged one (an idle menu) is only
// compared. In full screen the changed frame is also scaled (sharp) into the letterbox of a
// 1920 x 1080 or 3840 x 2160 screen, as the window's pixels take it, and read by another
// thread between frames, as the display server reads them.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

#include "BenchGame.h"
#include "Scenarios.h"
#include "Spread.h"
#include "platform/scaling/FrameScaler.h"
#include "platform/scaling/Scaling.h"
#include "platform/video/ShownFrame.h"

namespace tw::bench {
namespace {

// Two successive play frames of level 9.
std::vector<platform::Surface> playFrames(platform::PaletteEntries& colors) {
  BenchGame game(TW_DATA_DIR);
  game.Play(9);
  FillTypical(game.g(), game.cx());
  std::vector<platform::Surface> frames;
  for (int i = 0; i < 2; ++i) {
    game.shell->DrawFrame();
    frames.push_back(game.cx().dd.BackBuffer);
  }
  colors = game.cx().dd.Palette;
  return frames;
}

void present(benchmark::State& state, bool changing) {
  platform::PaletteEntries colors;
  const std::vector<platform::Surface> frames = playFrames(colors);
  platform::ShownFrame shown(800, 600);
  std::vector<uint32_t> texture(800 * 600);
  size_t next = 0;
  for (auto _ : state) {
    if (shown.Update(frames[next], colors)) shown.Convert(texture.data(), 800 * 4);
    if (changing) next = 1 - next;
    benchmark::DoNotOptimize(texture.data());
    benchmark::ClobberMemory();
  }
}

void PresentChangedFrame(benchmark::State& state) {
  present(state, true);
}
BENCHMARK(PresentChangedFrame)->Apply(WithSpread);

void PresentUnchangedFrame(benchmark::State& state) {
  present(state, false);
}
BENCHMARK(PresentUnchangedFrame)->Apply(WithSpread);

void presentFullScreen(benchmark::State& state, int width, int height) {
  platform::PaletteEntries colors;
  const std::vector<platform::Surface> frames = playFrames(colors);
  platform::ShownFrame shown(800, 600);
  const platform::Rect box = platform::Letterbox(800, 600, width, height);
  platform::FrameScaler scaler(platform::Scaling::Sharp, 800, 600, box.Width(), box.Height());
  std::vector<uint32_t> screen(static_cast<size_t>(width) * height);
  std::vector<uint32_t> server(screen.size());
  uint32_t* boxPixels = screen.data() + static_cast<size_t>(box.top) * width + box.left;
  size_t next = 0;
  for (auto _ : state) {
    if (shown.Update(frames[next], colors)) {
      scaler.Scale(shown.Indices(), shown.Lookup(), boxPixels, width * 4);
    }
    next = 1 - next;
    // Untimed: the display server reads the screen on another thread, as it does every frame,
    // so the next frame finds the screen's pixels in another core's cache, not in its own.
    state.PauseTiming();
    std::thread([&] { std::memcpy(server.data(), screen.data(), screen.size() * 4); }).join();
    state.ResumeTiming();
    benchmark::DoNotOptimize(server.data());
    benchmark::ClobberMemory();
  }
}

void PresentFullScreen1080pSharp(benchmark::State& state) {
  presentFullScreen(state, 1920, 1080);
}
BENCHMARK(PresentFullScreen1080pSharp)->Apply(WithSpread);

void PresentFullScreen2160pSharp(benchmark::State& state) {
  presentFullScreen(state, 3840, 2160);
}
BENCHMARK(PresentFullScreen2160pSharp)->Apply(WithSpread);

// A plain full write beside the full-screen present: every pixel of the screen takes one colour
// that changes from frame to frame (the compiler's own loop; SDL's fill in the floor program
// streams its stores past the cache), and another thread reads the screen between frames.
void fillFullScreen(benchmark::State& state, int width, int height) {
  std::vector<uint32_t> screen(static_cast<size_t>(width) * height);
  std::vector<uint32_t> server(screen.size());
  uint32_t shade = 0;
  for (auto _ : state) {
    std::fill(screen.begin(), screen.end(), shade++ * 0x010101u);
    state.PauseTiming();
    std::thread([&] { std::memcpy(server.data(), screen.data(), screen.size() * 4); }).join();
    state.ResumeTiming();
    benchmark::DoNotOptimize(server.data());
    benchmark::ClobberMemory();
  }
}

void FillFullScreen1080p(benchmark::State& state) {
  fillFullScreen(state, 1920, 1080);
}
BENCHMARK(FillFullScreen1080p)->Apply(WithSpread);

void FillFullScreen2160p(benchmark::State& state) {
  fillFullScreen(state, 3840, 2160);
}
BENCHMARK(FillFullScreen2160p)->Apply(WithSpread);

}  // namespace
}  // namespace tw::bench
