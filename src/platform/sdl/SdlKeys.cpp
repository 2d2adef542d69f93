// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Sdl.h"

#include <SDL.h>

#include "platform/input/KeyPlaces.h"

namespace tw::platform::sdl {
namespace {

struct NamedKey {
  SDL_Keycode keycode;
  int virtualKey;
};

constexpr NamedKey kNamedKeys[] = {
    {SDLK_BACKSPACE, vk::Back}, {SDLK_RETURN, vk::Return}, {SDLK_LCTRL, vk::Control},
    {SDLK_RCTRL, vk::Control},  {SDLK_ESCAPE, vk::Escape}, {SDLK_SPACE, vk::Space},
    {SDLK_LEFT, vk::Left},      {SDLK_UP, vk::Up},         {SDLK_RIGHT, vk::Right},
    {SDLK_DOWN, vk::Down},
};

constexpr int kF1 = 112;  // VK_F1; F1..F12 follow each other, as in SDL

// The game's places are SDL's scancodes.
static_assert(place::A == SDL_SCANCODE_A && place::Letter('Z') == SDL_SCANCODE_Z);
static_assert(place::Return == SDL_SCANCODE_RETURN && place::Escape == SDL_SCANCODE_ESCAPE);
static_assert(place::Backspace == SDL_SCANCODE_BACKSPACE && place::Space == SDL_SCANCODE_SPACE);
static_assert(place::F1 == SDL_SCANCODE_F1 && place::F3 == SDL_SCANCODE_F3);
static_assert(place::Right == SDL_SCANCODE_RIGHT && place::Left == SDL_SCANCODE_LEFT);
static_assert(place::Down == SDL_SCANCODE_DOWN && place::Up == SDL_SCANCODE_UP);
static_assert(place::KeypadEnter == SDL_SCANCODE_KP_ENTER && place::Keypad1 == SDL_SCANCODE_KP_1);
static_assert(place::Keypad0 == SDL_SCANCODE_KP_0 && place::LeftCtrl == SDL_SCANCODE_LCTRL);
static_assert(place::Count == SDL_NUM_SCANCODES);

}  // namespace

int VirtualKeyOf(int32_t keycode, int32_t scancode) {
  // The keypad is told apart by position: its keycodes change with Num Lock on some systems.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return vk::Numpad0 + 1 + (scancode - SDL_SCANCODE_KP_1);
  }
  if (scancode == SDL_SCANCODE_KP_0) return vk::Numpad0;
  if (scancode == SDL_SCANCODE_KP_ENTER) return vk::Return;

  if (keycode >= SDLK_a && keycode <= SDLK_z)
    return vk::Letter(static_cast<char>('A' + (keycode - SDLK_a)));
  // A letter key whose character is not a Latin letter (Cyrillic, Greek, a dotless i ...):
  // Windows names it by its US position, so the game's W and X keys still exist.
  const bool nonLatinCharacter = keycode >= 128 && !(keycode & SDLK_SCANCODE_MASK);
  if (nonLatinCharacter && scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return vk::Letter(static_cast<char>('A' + (scancode - SDL_SCANCODE_A)));
  }

  if (keycode >= SDLK_F1 && keycode <= SDLK_F12) return kF1 + (keycode - SDLK_F1);
  for (const NamedKey& key : kNamedKeys) {
    if (key.keycode == keycode) return key.virtualKey;
  }
  return 0;
}

}  // namespace tw::platform::sdl
