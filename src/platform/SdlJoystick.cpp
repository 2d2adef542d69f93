// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Sdl.h"

#include <SDL.h>

namespace tw::platform {
namespace {

// Middle of the 0 to 65535 range that AxisPosition returns, so a missing joystick reads like a
// stick at rest.
constexpr uint16_t kCentre = 32768;

}  // namespace

// Shifts SDL's signed range up by 32768: -32768 gives 0, 0 gives 32768, 32767 gives 65535. One
// pressed direction overrides the axis with that end of the range; both or neither leave the axis
// in charge.
uint16_t sdl::AxisPosition(int16_t axis, bool padLow, bool padHigh) {
  if (padLow && !padHigh) return 0;
  if (padHigh && !padLow) return 65535;
  return static_cast<uint16_t>(axis + 32768);
}

JoyReading Sdl::ReadJoystick() {
  JoyReading reading{kCentre, kCentre, false, false};
  // The first reading starts the joystick subsystem; devices come and go by events after that.
  if (!startSubsystems(SDL_INIT_GAMECONTROLLER)) return reading;
  if (pad_ < 0) openPad();
  if (pad_ < 0) return reading;
  if (padIsController_) {
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(pad_)) {
      const auto held = [pad](SDL_GameControllerButton button) {
        return SDL_GameControllerGetButton(pad, button) != 0;
      };
      reading.x = sdl::AxisPosition(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX),
                                    held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                                    held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT));
      reading.y = sdl::AxisPosition(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY),
                                    held(SDL_CONTROLLER_BUTTON_DPAD_UP),
                                    held(SDL_CONTROLLER_BUTTON_DPAD_DOWN));
      reading.button1 = held(SDL_CONTROLLER_BUTTON_A);
      reading.button2 = held(SDL_CONTROLLER_BUTTON_B);
    }
  } else if (SDL_Joystick* stick = SDL_JoystickFromInstanceID(pad_)) {
    const auto axis = [stick](int index) -> int16_t {
      return index < SDL_JoystickNumAxes(stick) ? SDL_JoystickGetAxis(stick, index) : 0;
    };
    const auto held = [stick](int index) {
      return index < SDL_JoystickNumButtons(stick) && SDL_JoystickGetButton(stick, index) != 0;
    };
    // Pads without a stick report their cross as a hat.
    const Uint8 hat = SDL_JoystickNumHats(stick) > 0 ? SDL_JoystickGetHat(stick, 0) : 0;
    reading.x = sdl::AxisPosition(axis(0), hat & SDL_HAT_LEFT, hat & SDL_HAT_RIGHT);
    reading.y = sdl::AxisPosition(axis(1), hat & SDL_HAT_UP, hat & SDL_HAT_DOWN);
    reading.button1 = held(0);
    reading.button2 = held(1);
  }
  return reading;
}

// Takes the first device SDL lists as joystick 1.
void Sdl::openPad() {
  // The index only serves to open a device; pad_ keeps the instance ID, which events carry and
  // which stays the same as others come and go. A device that fails to open leaves pad_ negative,
  // so the next one is tried.
  for (int index = 0; pad_ < 0 && index < SDL_NumJoysticks(); ++index) {
    if (SDL_IsGameController(index)) {
      if (SDL_GameController* pad = SDL_GameControllerOpen(index)) {
        pad_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        padIsController_ = true;
      }
    } else if (SDL_Joystick* stick = SDL_JoystickOpen(index)) {
      pad_ = SDL_JoystickInstanceID(stick);
      padIsController_ = false;
    }
  }
}

void Sdl::closePad() {
  if (pad_ < 0) return;
  if (padIsController_) {
    if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(pad_)) {
      SDL_GameControllerClose(pad);
    }
  } else if (SDL_Joystick* stick = SDL_JoystickFromInstanceID(pad_)) {
    SDL_JoystickClose(stick);
  }
  // Reset even when the lookup found nothing: openPad skips its loop unless pad_ is negative.
  pad_ = -1;
  padIsController_ = false;
}

}  // namespace tw::platform
