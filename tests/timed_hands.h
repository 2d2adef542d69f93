// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The player's hands while something polls the machine's events in a loop of its own (a run
// watched, a demo): each action is done once the headless clock reaches its time, before the
// events are read.

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/headless/Headless.h"

namespace tw::test {

class TimedHands final : public platform::Input {
 public:
  TimedHands(platform::Headless& device, std::map<uint32_t, std::function<void()>> actions)
      : device_(device), actions_(std::move(actions)) {}
  bool KeyDown(int key) override { return device_.KeyDown(key); }
  uint32_t KeyPresses(int key) override { return device_.KeyPresses(key); }
  platform::JoyReading ReadJoystick() override { return device_.ReadJoystick(); }
  platform::PadReading ReadPad() override { return device_.ReadPad(); }
  int PlaceOf(int key) override { return device_.PlaceOf(key); }
  std::string KeyName(int place) override { return device_.KeyName(place); }
  bool WaitEvent(platform::Event& event) override { return device_.WaitEvent(event); }
  bool PollEvent(platform::Event& event) override {
    while (!actions_.empty() && device_.Now() >= actions_.begin()->first) {
      actions_.begin()->second();
      actions_.erase(actions_.begin());
    }
    return device_.PollEvent(event);
  }

 private:
  platform::Headless& device_;
  std::map<uint32_t, std::function<void()>> actions_;
};

}  // namespace tw::test
