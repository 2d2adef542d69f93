// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player asks of one frame, read once at its start: the play actions with their
// edges, the keys the menus and the typed texts read, the joystick, whether the pad is what
// the player uses, and the frame's time. The play rules and the screens read this, never the
// machine's input or clock (see shell::Controller, which builds it).

#include <array>
#include <cstdint>

#include "platform/Platform.h"
#include "shell/Bindings.h"

namespace tw::shell {

// A play action this frame against the last one read.
struct ActionState {
  bool held = false;
  bool pressed = false;   // held now, not at the last frame
  bool released = false;  // held at the last frame, not now
};

struct Commands {
  // The millisecond clock as it wraps; the waits a frame makes move it on (Context::Sleep).
  uint32_t now = 0;
  std::array<ActionState, kActions> actions{};
  // Only the keys of Controller::kReadKeys are read; presses only while the key is held.
  platform::KeyReadings keys{};
  platform::JoyReading joystick{};
  // The last key or button pressed was the pad's: the hints name its buttons.
  bool padInUse = false;
  // A gamepad is plugged in: "Manette" can steer.
  bool padConnected = false;

  const ActionState& operator[](Action a) const { return actions[static_cast<size_t>(a)]; }
  bool Held(Action a) const { return (*this)[a].held; }
  bool KeyHeld(int virtualKey) const { return Key(virtualKey).held; }
  const platform::KeyReading& Key(int virtualKey) const {
    return keys[static_cast<size_t>(virtualKey) % keys.size()];
  }
};

}  // namespace tw::shell
