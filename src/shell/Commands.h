// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the player asks of one step, as plain values: the key presses, pointer moves and clicks
// that came since the last step, in their order, then (for a frame) the play actions with their
// edges, the keys the menus and the typed texts read, the joystick, whether the pad is what the
// player uses, and the frame's time. The play rules, the screens and the form read this, never
// the machine's input or clock: only the program's top (app/AppShell, with shell::Controller)
// asks the machine, so a step given the same Commands over the same state does the same.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Platform.h"
#include "shell/Bindings.h"

namespace tw::shell {

// A play action this frame against the last one read.
struct ActionState {
  bool held = false;
  bool pressed = false;   // held now, not at the last frame
  bool released = false;  // held at the last frame, not now
  bool operator==(const ActionState&) const = default;
};

// The keys that may stay held through the answer to a reset's question (Enter that said yes,
// Ctrl that asked): their presses are read as the answer comes (see screens::Answer).
inline constexpr std::array<int, 2> kHeldThroughAnswer = {platform::vk::Return,
                                                          platform::vk::Control};

// One thing the player did between two frames, taken in the order it came.
struct InputEvent {
  enum Kind : uint8_t { KeyPress, PointerMove, Click };
  Kind kind = KeyPress;
  int key = 0;    // KeyPress: the virtual-key code
  int place = 0;  // KeyPress: the key's place on the keyboard (vk::Place), 0 for none
  int x = 0;      // PointerMove: where the mouse went, in the 800 x 600 frame
  int y = 0;
  uint32_t at = 0;  // Click: the clock as the click came (the weapons panel's timers start there)
  // When the event answers a reset's question: the presses of kHeldThroughAnswer as it came, in
  // that order; zero otherwise.
  std::array<uint32_t, kHeldThroughAnswer.size()> pressesAtAnswer{};
  bool operator==(const InputEvent&) const = default;
};

struct Commands {
  // The key presses, pointer moves and clicks since the last step, in order; the form runs
  // them before the frame, each at its own time (InputEvent::at) and with the last frame's
  // readings below.
  std::vector<InputEvent> events;
  // The step ends with the current screen's frame. False for the events handled between two
  // frames (the simulator's input, a window without the focus): the readings below are then
  // not taken and stay at their defaults.
  bool frame = true;
  // The millisecond clock as it wraps; the waits a frame makes move it on (Context::Wait).
  uint32_t now = 0;
  std::array<ActionState, kActions> actions{};
  // Only the keys of Controller::kMenuKeys, the letters, the keypad's digits and the letter
  // grid's keys are read; their presses only while the key is held.
  platform::KeyReadings keys{};
  platform::JoyReading joystick{};
  // The last key or button pressed was the pad's: the hints name its buttons.
  bool padInUse = false;
  // A gamepad is plugged in: "Manette" can steer.
  bool padConnected = false;

  bool operator==(const Commands&) const = default;

  const ActionState& operator[](Action a) const { return actions[static_cast<size_t>(a)]; }
  bool Held(Action a) const { return (*this)[a].held; }
  bool KeyHeld(int virtualKey) const { return Key(virtualKey).held; }
  const platform::KeyReading& Key(int virtualKey) const {
    return keys[static_cast<size_t>(virtualKey) % keys.size()];
  }
};

}  // namespace tw::shell
