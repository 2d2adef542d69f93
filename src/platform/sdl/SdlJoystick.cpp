// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include "platform/sdl/Sdl.h"

namespace tw::platform {
namespace {

constexpr uint16_t kCentre = 32768;

// The pad's parts by SDL's names, in PadButton's order.
constexpr SDL_GameControllerButton kPadButtonsOfSdl[kPadButtons] = {
    SDL_CONTROLLER_BUTTON_A,
    SDL_CONTROLLER_BUTTON_B,
    SDL_CONTROLLER_BUTTON_X,
    SDL_CONTROLLER_BUTTON_Y,
    SDL_CONTROLLER_BUTTON_START,
    SDL_CONTROLLER_BUTTON_BACK,
    SDL_CONTROLLER_BUTTON_LEFTSHOULDER,
    SDL_CONTROLLER_BUTTON_RIGHTSHOULDER,
    SDL_CONTROLLER_BUTTON_DPAD_UP,
    SDL_CONTROLLER_BUTTON_DPAD_DOWN,
    SDL_CONTROLLER_BUTTON_DPAD_LEFT,
    SDL_CONTROLLER_BUTTON_DPAD_RIGHT,
};
constexpr SDL_GameControllerAxis kPadAxesOfSdl[kPadAxes] = {
    SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY, SDL_CONTROLLER_AXIS_RIGHTX,
    SDL_CONTROLLER_AXIS_RIGHTY};

}  // namespace

uint16_t sdl::AxisPosition(int16_t axis, bool padLow, bool padHigh) {
  if (padLow && !padHigh) return 0;
  if (padHigh && !padLow) return 65535;
  return static_cast<uint16_t>(axis + 32768);
}

// The first reading starts the joystick subsystem; devices come and go by events after that.
bool Sdl::startPad() {
  if (!startSubsystems(SDL_INIT_GAMECONTROLLER)) return false;
  if (pad_ < 0) openPad();
  return pad_ >= 0;
}

// A game controller is read through ReadPad; this reads the other joysticks.
JoyReading Sdl::ReadJoystick() {
  JoyReading reading{kCentre, kCentre, false, false};
  if (!startPad() || padIsController_) return reading;
  if (SDL_Joystick* stick = SDL_JoystickFromInstanceID(pad_)) {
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

PadReading Sdl::ReadPad() {
  PadReading reading;
  if (!startPad() || !padIsController_) return reading;
  SDL_GameController* pad = SDL_GameControllerFromInstanceID(pad_);
  if (!pad) return reading;
  reading.connected = true;
  for (int i = 0; i < kPadButtons; ++i) {
    reading.held[i] = SDL_GameControllerGetButton(pad, kPadButtonsOfSdl[i]) != 0;
  }
  for (int i = 0; i < kPadAxes; ++i) {
    reading.axes[i] = SDL_GameControllerGetAxis(pad, kPadAxesOfSdl[i]);
  }
  return reading;
}

bool Sdl::translatePadButton(const SDL_Event& sdlEvent, Event& event) {
  if (!padIsController_ || sdlEvent.cbutton.which != pad_) return false;
  for (int i = 0; i < kPadButtons; ++i) {
    if (kPadButtonsOfSdl[i] == sdlEvent.cbutton.button) {
      event = Event{sdlEvent.type == SDL_CONTROLLERBUTTONDOWN ? Event::PadDown : Event::PadUp, i};
      return true;
    }
  }
  return false;
}

// Takes the first device SDL lists as joystick 1.
void Sdl::openPad() {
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
  pad_ = -1;
  padIsController_ = false;
}

}  // namespace tw::platform
