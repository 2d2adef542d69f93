// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include <iostream>

#include "platform/MessageBoxPicture.h"
#include "platform/Sdl.h"

namespace tw::platform {

namespace {

bool inside(const Rect& r, int x, int y) {
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

bool closesTheBox(const SDL_KeyboardEvent& key) {
  if (key.repeat) return false;  // a key held since before the box
  switch (key.keysym.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
    case SDLK_ESCAPE:
    case SDLK_SPACE:
      return true;
  }
  return false;
}

}  // namespace

void Sdl::MessageBox(std::string_view caption, std::string_view text) {
  const std::string title(caption), message(text);
  // The terminal keeps the text after the box is gone, and shows it when no box can be.
  std::cerr << title << ": " << message << std::endl;
  if (window_) {
    showBoxInWindow(title, message);
  } else {
    // Before the window exists: the system's box.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
  }
  // The box took the key releases made while it was open: no key stays held behind it.
  heldKeys_.fill(0);
  heldPlaces_.reset();
}

// Modal: no frame of the game runs until the player closes the box with a click on OK, Enter,
// Escape, Space or the pad's south button.
void Sdl::showBoxInWindow(const std::string& caption, const std::string& text) {
  const Surface under = shown_.Frame();
  const PaletteEntries colors = shown_.Colors();
  const PaletteEntries boxColors = BoxColours(colors);
  Surface picture = under;
  Rect ok;
  try {
    Fonts fonts;
    ok = DrawMessageBox(picture, boxColors, fonts, caption, text);
  } catch (const std::exception&) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), window_);
    return;
  }
  shown_.Update(picture, boxColors);
  upload();
  show();
  // The box needs the pointer, even over a screen that hides it.
  SDL_ShowCursor(SDL_ENABLE);
  startPad();

  bool pressedOnOk = false, quit = false, closed = false;
  SDL_Event event;
  while (!closed && SDL_WaitEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        quit = closed = true;
        break;
      case SDL_KEYDOWN:
        closed = closesTheBox(event.key);
        break;
      case SDL_CONTROLLERBUTTONDOWN:
        closed = event.cbutton.which == pad_ && event.cbutton.button == SDL_CONTROLLER_BUTTON_A;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT) {
          const FramePoint at = framePoint(event.button.x, event.button.y);
          pressedOnOk = inside(ok, at.x, at.y);
        }
        break;
      case SDL_MOUSEBUTTONUP: {
        const FramePoint at = framePoint(event.button.x, event.button.y);
        closed = event.button.button == SDL_BUTTON_LEFT && pressedOnOk && inside(ok, at.x, at.y);
        break;
      }
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
            event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          refresh();
        }
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        if (renderer_ && createTexture()) refresh();
        break;
      case SDL_JOYDEVICEADDED:
        if (pad_ < 0) openPad();
        break;
      case SDL_JOYDEVICEREMOVED:
        if (event.jdevice.which == pad_) {
          closePad();
          openPad();
        }
        break;
    }
  }
  shown_.Update(under, colors);
  upload();
  show();
  SetPointer(pointer_);
  // Closing the window while the box was open still ends the game, once the box is gone.
  if (quit) SDL_PushEvent(&event);
}

}  // namespace tw::platform
