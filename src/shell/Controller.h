// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Turns the machine's input into one frame's readings of its Commands: the keys bound to the
// play actions (the pad's buttons and sticks arrive as those keys, app/PadControls), the keys
// the screens read and the joystick, each asked once, with the frame's time that the program's
// top read just before. It keeps the last frame's actions for the edges.

#include <array>
#include <cstdint>

#include "platform/Platform.h"
#include "shell/Bindings.h"
#include "shell/Commands.h"

namespace tw::shell {

class Controller {
 public:
  // The keys screens read by their virtual-key code: Enter, Ctrl, the arrows on the slots
  // screen, F2, and the typed texts' Space and Backspace. Read reads these, the letters, the
  // keypad's digits and the letter grid's keys (vk::kGridKeys).
  static constexpr std::array<int, 7> kMenuKeys = {
      platform::vk::Return, platform::vk::Control, platform::vk::Up,   platform::vk::Down,
      platform::vk::F2,     platform::vk::Back,    platform::vk::Space};

  // A frame's Commands without its events.
  Commands Read(platform::Input& input, uint32_t now, const Bindings& bindings);

 private:
  std::array<bool, kActions> heldBefore_{};
};

}  // namespace tw::shell
