// SPDX-License-Identifier: GPL-3.0-or-later
#include <SDL.h>

#include <cstdio>
#include <optional>

#include "platform/boxes/MessageBoxPicture.h"
#include "platform/boxes/SystemBox.h"
#include "platform/sdl/Sdl.h"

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
  // The terminal keeps the text after the box is gone, and shows it when no box can be. Written
  // from the views as they are: this must work when nothing more can be allocated.
  std::fwrite(caption.data(), 1, caption.size(), stderr);
  std::fputs(": ", stderr);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  try {
    const std::string title(caption), message(text);
    // Before the window exists: the system's box. A box the window has no memory left to draw
    // stays on the terminal: the system's box would share the window's display connection.
    if (window_) {
      showBoxInWindow(title, message);
    } else {
      ShowSystemBox(title, message);
    }
  } catch (const std::exception&) {
    // No memory left even for the box's texts: the terminal has them.
  }
  // The box took the key releases made while it was open: no key stays held behind it.
  heldKeys_.fill(0);
  heldPlaces_.reset();
}

// Modal: no frame of the game runs until the player closes the box with a click on OK, Enter,
// Escape, Space or the pad's south button.
void Sdl::showBoxInWindow(const std::string& caption, const std::string& text) {
  std::optional<Surface> under, picture;
  const PaletteEntries colors = shown_.Colors();
  const PaletteEntries boxColors = BoxColours(colors);
  Rect ok;
  try {
    under.emplace(shown_.Frame());
    picture.emplace(*under);
    Fonts fonts;
    ok = DrawMessageBox(*picture, boxColors, fonts, caption, text);
  } catch (const std::exception&) {
    return;  // the terminal has the text
  }
  shown_.Update(*picture, boxColors);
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
  shown_.Update(*under, colors);
  upload();
  show();
  SetPointer(pointer_);
  // Closing the window while the box was open still ends the game, once the box is gone.
  if (quit) SDL_PushEvent(&event);
}

}  // namespace tw::platform
