// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sdl.h"

#include <SDL.h>

#include <iostream>

namespace tw::platform {

Sdl::~Sdl() {
  closePad();
  Close();
  Shutdown();
  if (subsystems_) SDL_QuitSubSystem(subsystems_);
  // Only when nobody else in the process still uses SDL.
  if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

bool Sdl::startSubsystems(uint32_t flags) {
  const uint32_t missing = flags & ~subsystems_;
  if (!missing) return true;
  if (SDL_InitSubSystem(missing) != 0) return false;
  subsystems_ |= missing;
  return true;
}

uint32_t Sdl::Now() {
  return SDL_GetTicks();
}

void Sdl::Sleep(uint32_t ms) {
  SDL_Delay(ms);
}

void Sdl::MessageBox(std::string_view caption, std::string_view text) {
  const std::string title(caption), message(text);
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), window_) !=
      0) {
    // No display to show it on: the player still finds the text on the terminal.
    std::cerr << title << ": " << message << std::endl;
  }
  // The box took the key releases made while it was open: no key stays held behind it.
  heldKeys_.fill(0);
}

}  // namespace tw::platform
