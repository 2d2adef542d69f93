// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/input/KeyPlaces.h"

#include "platform/Platform.h"

namespace tw::platform {

namespace {

struct NamedPlace {
  int virtualKey;
  int place;
  const char* name;
};

constexpr NamedPlace kNamedPlaces[] = {
    {vk::Return, place::Return, "Return"},
    {vk::Escape, place::Escape, "Escape"},
    {vk::Back, place::Backspace, "Backspace"},
    {vk::Space, place::Space, "Space"},
    {vk::Right, place::Right, "Right"},
    {vk::Left, place::Left, "Left"},
    {vk::Down, place::Down, "Down"},
    {vk::Up, place::Up, "Up"},
    {vk::Control, place::LeftCtrl, "Left Ctrl"},
};

constexpr int kF1 = 112;  // VK_F1
constexpr int kFunctionKeys = 12;

}  // namespace

int UsPlaceOf(int virtualKey) {
  if (virtualKey >= 'A' && virtualKey <= 'Z') return place::Letter(static_cast<char>(virtualKey));
  if (virtualKey >= kF1 && virtualKey < kF1 + kFunctionKeys) return place::F1 + virtualKey - kF1;
  if (virtualKey == vk::Numpad0) return place::Keypad0;
  if (virtualKey > vk::Numpad0 && virtualKey <= vk::Numpad0 + 9)
    return place::Keypad1 + virtualKey - vk::Numpad0 - 1;
  for (const NamedPlace& named : kNamedPlaces) {
    if (named.virtualKey == virtualKey) return named.place;
  }
  return 0;
}

// The numbered names are appended to their prefix, never inserted before the number: GCC 12's
// optimiser for arm64 warns of an overlap in the insertion that cannot happen.
std::string UsKeyName(int at) {
  if (at >= place::A && at <= place::Letter('Z')) return std::string(1, 'A' + (at - place::A));
  if (at >= place::F1 && at < place::F1 + kFunctionKeys)
    return std::string("F").append(std::to_string(at - place::F1 + 1));
  if (at == place::Keypad0) return "Keypad 0";
  if (at >= place::Keypad1 && at < place::Keypad1 + 9)
    return std::string("Keypad ").append(std::to_string(at - place::Keypad1 + 1));
  for (const NamedPlace& named : kNamedPlaces) {
    if (named.place == at) return named.name;
  }
  return {};
}

}  // namespace tw::platform
