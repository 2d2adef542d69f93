// SPDX-License-Identifier: GPL-3.0-or-later
// The real game with a gamepad that a test holds: SDL's virtual game controller, whose buttons
// are pressed by lines read from standard input ("south down", "south up", "start down" ...).
// Everything else is the game as main.cpp builds it, in a window or (with --fullscreen) full
// screen.

#include <SDL.h>

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "app/AppShell.h"
#include "platform/sdl/Sdl.h"

namespace {

struct Named {
  const char* name;
  SDL_GameControllerButton button;
};
constexpr Named kButtons[] = {{"south", SDL_CONTROLLER_BUTTON_A},
                              {"east", SDL_CONTROLLER_BUTTON_B},
                              {"start", SDL_CONTROLLER_BUTTON_START},
                              {"back", SDL_CONTROLLER_BUTTON_BACK}};

// Presses the virtual pad's buttons as the test asks; SDL turns them into events on the game's
// thread.
void pressFromInput(SDL_Joystick* pad) {
  for (std::string name, state; std::cin >> name >> state;) {
    for (const Named& b : kButtons) {
      if (name == b.name) SDL_JoystickSetVirtualButton(pad, b.button, state == "down" ? 1 : 0);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const bool fullscreen = argc > 1 && std::strcmp(argv[1], "--fullscreen") == 0;
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::cerr << "no game controllers: " << SDL_GetError() << "\n";
    return 1;
  }
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Virtual test pad";
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  SDL_Joystick* pad = index < 0 ? nullptr : SDL_JoystickOpen(index);
  if (!pad || !SDL_IsGameController(index)) {
    std::cerr << "no virtual game controller: " << SDL_GetError() << "\n";
    return 1;
  }
  std::thread(pressFromInput, pad).detach();

  std::error_code error;
  const auto folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  const std::string data = (folder / "data").string() + "/";
  int status = 0;
  {
    tw::platform::Sdl sdl;
    sdl.SetFullscreen(fullscreen);
    sdl.SetIconFile(data + "Images/icon.bmp");
    tw::platform::Fonts fonts;
    tw::app::AppShell shell(sdl.platform(), fonts, data, 1);
    status = shell.Run();
  }
  tw::platform::ReleaseFontLibraries();
  std::_Exit(status);  // the reader thread may still wait on its input
}
