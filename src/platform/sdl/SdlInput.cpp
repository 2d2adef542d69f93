// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Sdl.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/input/KeyPlaces.h"

namespace tw::platform {
namespace {

// How long WaitEvent sleeps for an event while the window has no focus.
constexpr Uint32 kWaitMs = 100;

}  // namespace

bool Sdl::KeyDown(int virtualKey) {
  if (virtualKey >= vk::kPlaceCodes) {
    const int place = virtualKey - vk::kPlaceCodes;
    return place > 0 && place < static_cast<int>(heldPlaces_.size()) && heldPlaces_[place];
  }
  if (virtualKey <= 0) return false;
  return std::find(heldKeys_.begin(), heldKeys_.end(), virtualKey) != heldKeys_.end();
}

uint32_t Sdl::KeyPresses(int virtualKey) {
  if (virtualKey <= 0 || virtualKey >= static_cast<int>(keyPresses_.size())) return 0;
  return keyPresses_[static_cast<size_t>(virtualKey)];
}

bool Sdl::PollEvent(Event& event) {
  if (pending_) {
    event = *pending_;
    pending_.reset();
    return true;
  }
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return false;
  SDL_Event sdlEvent;
  while (SDL_PollEvent(&sdlEvent)) {
    if (translate(sdlEvent, event)) return true;
  }
  return false;
}

bool Sdl::WaitEvent(Event& event) {
  if (PollEvent(event)) return true;
  if (!SDL_WasInit(SDL_INIT_EVENTS)) {
    SDL_Delay(kWaitMs);
    return false;
  }
  SDL_Event sdlEvent;
  return SDL_WaitEventTimeout(&sdlEvent, kWaitMs) && translate(sdlEvent, event);
}

// Turns one SDL event into the game's event; false for what the game does not see. Events
// the back end handles itself (Alt+Enter, exposure, joystick hot-plugging) stop here.
bool Sdl::translate(const SDL_Event& sdlEvent, Event& event) {
  switch (sdlEvent.type) {
    case SDL_QUIT:
      event = Event{Event::Quit};
      return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return translateKey(sdlEvent, event);
    case SDL_MOUSEMOTION: {
      const FramePoint point = framePoint(sdlEvent.motion.x, sdlEvent.motion.y);
      mouseX_ = point.x;
      mouseY_ = point.y;
      if (warpedTo_ && std::abs(mouseX_ - warpedTo_->first) <= 1 &&
          std::abs(mouseY_ - warpedTo_->second) <= 1) {
        // The echo of MovePointer: scaled to the window and back it may come a pixel off, and
        // would hold back a pointer the pad moves slowly.
        mouseX_ = warpedTo_->first;
        mouseY_ = warpedTo_->second;
      }
      warpedTo_.reset();
      event = Event{Event::MouseMove, 0, mouseX_, mouseY_};
      return true;
    }
    case SDL_MOUSEBUTTONUP: {
      if (sdlEvent.button.button != SDL_BUTTON_LEFT) return false;
      const FramePoint point = framePoint(sdlEvent.button.x, sdlEvent.button.y);
      const Event click{Event::Click, 0, point.x, point.y};
      if (click.x == mouseX_ && click.y == mouseY_) {
        event = click;
        return true;
      }
      // The game clicks where the pointer last moved to: tell it where this click is first.
      mouseX_ = click.x;
      mouseY_ = click.y;
      event = Event{Event::MouseMove, 0, mouseX_, mouseY_};
      pending_ = click;
      return true;
    }
    case SDL_WINDOWEVENT:
      switch (sdlEvent.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          // The key-up events of keys held now will go to another window.
          heldKeys_.fill(0);
          heldPlaces_.reset();
          event = Event{Event::FocusLost};
          return true;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          event = Event{Event::FocusGained};
          return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // The game draws nothing while it waits for the focus, and skips unchanged frames:
          // show the last frame again, laid out for the window's new size.
          refresh();
          return false;
      }
      return false;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      if (renderer_ && createTexture()) refresh();
      event = Event{Event::SurfacesLost};
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      return translatePadButton(sdlEvent, event);
    // SDL announces every game controller as a joystick too: these two cover both kinds.
    case SDL_JOYDEVICEADDED:
      if (pad_ < 0) openPad();
      return false;
    case SDL_JOYDEVICEREMOVED:
      if (sdlEvent.jdevice.which == pad_) {
        closePad();
        openPad();
      }
      return false;
  }
  return false;
}

bool Sdl::translateKey(const SDL_Event& sdlEvent, Event& event) {
  const SDL_KeyboardEvent& key = sdlEvent.key;
  const auto scancode = static_cast<size_t>(key.keysym.scancode);
  if (scancode >= heldKeys_.size()) return false;
  if (sdlEvent.type == SDL_KEYUP) {
    heldKeys_[scancode] = 0;
    heldPlaces_[scancode] = false;
    return false;
  }
  if (key.repeat) return false;
  const int virtualKey = sdl::VirtualKeyOf(key.keysym.sym, key.keysym.scancode);
  if (virtualKey == vk::Return && (key.keysym.mod & KMOD_ALT)) {
    ToggleFullscreen();
    return false;
  }
  // Any key can be bound to an action, one without a virtual key too.
  heldPlaces_[scancode] = true;
  if (virtualKey) {
    heldKeys_[scancode] = static_cast<uint8_t>(virtualKey);
    ++keyPresses_[static_cast<uint8_t>(virtualKey)];
  }
  event = Event{Event::KeyPress, virtualKey, 0, 0, static_cast<int>(scancode)};
  return true;
}

int Sdl::PlaceOf(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') {
    const SDL_Scancode place = SDL_GetScancodeFromKey(SDLK_a + (virtualKey - 'A'));
    // A layout without Latin letters: the game's letters stay at their US places.
    if (place != SDL_SCANCODE_UNKNOWN) return place;
  }
  return UsPlaceOf(virtualKey);
}

std::string Sdl::KeyName(int place) {
  if (place <= 0 || place >= SDL_NUM_SCANCODES) return {};
  return SDL_GetKeyName(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(place)));
}

}  // namespace tw::platform
