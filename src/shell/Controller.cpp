// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/Controller.h"

namespace tw::shell {

namespace vk = platform::vk;

Commands Controller::Read(platform::Input& input, uint32_t now, const Bindings& bindings) {
  Commands c;
  c.now = now;
  for (size_t a = 0; a < heldBefore_.size(); ++a) {
    const bool held = input.KeyDown(vk::Place(bindings.places[a]));
    c.actions[a] = {held, held && !heldBefore_[a], !held && heldBefore_[a]};
    heldBefore_[a] = held;
  }
  // A key's presses matter only while it is held: they tell a new press from a held key.
  const auto read = [&](int key) {
    platform::KeyReading& k = c.keys[static_cast<size_t>(key)];
    k.held = input.KeyDown(key);
    if (k.held) k.presses = input.KeyPresses(key);
  };
  for (const int key : kMenuKeys) read(key);
  for (char letter = 'A'; letter <= 'Z'; ++letter) read(vk::Letter(letter));
  for (int digit = 0; digit < 10; ++digit) read(vk::Numpad0 + digit);
  for (const int key : vk::kGridKeys) read(key);
  c.joystick = input.ReadJoystick();
  const platform::PadReading pad = input.ReadPad();
  c.padInUse = pad.inUse;
  c.padConnected = pad.connected;
  return c;
}

}  // namespace tw::shell
