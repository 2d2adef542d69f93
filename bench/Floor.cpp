// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the game's present: what any program pays to hand the X server a changing
// picture of the whole screen sixty times a second, with SDL's software renderer on a full
// screen window (or an 800 x 600 one with --window) and nothing else. The game's share of a
// core is judged against this one's (scripts/measure-idle floor).

#include <SDL.h>

#include <chrono>
#include <cstring>
#include <thread>

int main(int argc, char** argv) {
  const bool windowed = argc > 1 && std::strcmp(argv[1], "--window") == 0;
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        800, 600, windowed ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) return 1;
  constexpr auto kFramePeriod = std::chrono::nanoseconds(1'000'000'000 / 60);
  auto next = std::chrono::steady_clock::now() + kFramePeriod;
  for (Uint8 shade = 0;; ++shade) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) {
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        SDL_Quit();
        return 0;
      }
    }
    // Every frame differs from the one before, as every frame of play does.
    SDL_SetRenderDrawColor(renderer, shade, 255 - shade, 64, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    // After a pause (the measuring scripts stop it while the game takes its turn) the beat
    // starts again, as the game's does, instead of rushing out the frames it missed.
    const auto now = std::chrono::steady_clock::now();
    if (now - next > kFramePeriod) next = now;
    std::this_thread::sleep_until(next);
    next += kFramePeriod;
  }
}
