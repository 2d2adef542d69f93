// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PadControls.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tw::app {

using platform::PadAxis;
using platform::PadButton;
using platform::PadReading;
namespace vk = platform::vk;

namespace {

constexpr double kFullDeflection = 32767.0;
constexpr int16_t kDeadZoneAxis = static_cast<int16_t>(kDeadZone * kFullDeflection);

const PadAction& actionIn(const PadBinding& binding, PadContext context) {
  switch (context) {
    case PadContext::PlayKeyboard:
      return binding.playKeyboard;
    case PadContext::PlayJoystick:
      return binding.playJoystick;
    case PadContext::Question:
      return binding.question;
    case PadContext::MenuFocus:
      return binding.menuFocus;
    case PadContext::Typing:
      return binding.typing;
    case PadContext::LetterGrid:
      return binding.letterGrid;
    case PadContext::Menus:
      break;
  }
  return binding.menus;
}

// -1, 0 or 1: where a stick axis and its two d-pad buttons push, past the dead zone.
int direction(const PadReading& pad, PadAxis axis, PadButton low, PadButton high) {
  if (pad.Held(low) != pad.Held(high)) return pad.Held(low) ? -1 : 1;
  const int16_t value = pad.Axis(axis);
  if (value < -kDeadZoneAxis) return -1;
  if (value > kDeadZoneAxis) return 1;
  return 0;
}

// An axis and its d-pad buttons as joyGetPos reads them (0..65535); the d-pad is full
// deflection.
uint16_t joyAxis(const PadReading& pad, PadAxis axis, PadButton low, PadButton high) {
  if (pad.Held(low) != pad.Held(high)) return pad.Held(low) ? 0 : 65535;
  return static_cast<uint16_t>(pad.Axis(axis) + 32768);
}

// The arrow (a virtual key) the left stick leans to past kStickArrowDeflection, on its longer
// axis; 0 for none.
int stickArrow(const PadReading& pad) {
  const int x = pad.Axis(PadAxis::LeftX), y = pad.Axis(PadAxis::LeftY);
  const int past = static_cast<int>(kStickArrowDeflection * kFullDeflection);
  if (std::abs(x) >= std::abs(y)) {
    if (x > past) return vk::Right;
    if (x < -past) return vk::Left;
    return 0;
  }
  if (y > past) return vk::Down;
  if (y < -past) return vk::Up;
  return 0;
}

// The faster of the speeds, keeping its sign.
double faster(double a, double b) {
  return std::abs(a) >= std::abs(b) ? a : b;
}

double dpadSpeed(const PadReading& pad, PadButton low, PadButton high) {
  if (pad.Held(low) == pad.Held(high)) return 0;
  return pad.Held(low) ? -kPointerFullSpeed : kPointerFullSpeed;
}

// Whole pixels for this frame at `speed`; the fraction left waits in `rest` (thousandths of a
// pixel, so that no rounding drifts). A stick let go or turned back forgets it, so the
// pointer rests where it was seen to stop.
int step(int& rest, double speed) {
  const int thousandths = static_cast<int>(std::lround(speed * 1000));
  if (thousandths == 0 || (rest < 0) != (thousandths < 0)) rest = 0;
  rest += thousandths;
  const int pixels = rest / 1000;
  rest -= pixels * 1000;
  return pixels;
}

}  // namespace

double PointerSpeed(int16_t axis) {
  const double deflection = std::min(std::abs(axis) / kFullDeflection, 1.0);
  if (deflection <= kDeadZone) return 0;
  const double speed = kPointerFullSpeed * (deflection - kDeadZone) / (1.0 - kDeadZone);
  return axis < 0 ? -speed : speed;
}

bool PadControls::KeyDown(int virtualKey) {
  if (device_.KeyDown(virtualKey)) return true;
  if (virtualKey <= 0) return false;
  const PadReading pad = device_.ReadPad();
  if (!pad.connected) return false;
  for (int button = 0; button < platform::kPadButtons; ++button) {
    // A button whose release went unseen (a box took it) is not held any more.
    if (heldAs_[button] == virtualKey && pad.held[button]) return true;
  }
  if (stickArrow_ != 0 && virtualKey == stickKey(stickArrow_) && stickArrow(pad) == stickArrow_) {
    return true;
  }
  return context_ == PadContext::PlayKeyboard && arrowHeld(virtualKey, pad);
}

uint32_t PadControls::KeyPresses(int virtualKey) {
  const uint32_t pad = virtualKey > 0 && virtualKey < static_cast<int>(presses_.size())
                           ? presses_[static_cast<size_t>(virtualKey)]
                           : 0;
  return device_.KeyPresses(virtualKey) + pad;
}

shell::Bindings PadControls::bindingsNow() {
  return bindings_ ? *bindings_ : shell::DefaultBindings(device_);
}

bool PadControls::arrowHeld(int virtualKey, const PadReading& pad) {
  if (virtualKey < vk::kPlaceCodes) return false;
  const int x = direction(pad, PadAxis::LeftX, PadButton::DpLeft, PadButton::DpRight);
  const int y = direction(pad, PadAxis::LeftY, PadButton::DpUp, PadButton::DpDown);
  const shell::Bindings keys = bindingsNow();
  const auto is = [&](shell::Action action) { return virtualKey == vk::Place(keys[action]); };
  return (is(shell::Action::MoveLeft) && x < 0) || (is(shell::Action::MoveRight) && x > 0) ||
         (is(shell::Action::MoveUp) && y < 0) || (is(shell::Action::MoveDown) && y > 0);
}

platform::JoyReading PadControls::ReadJoystick() {
  const PadReading pad = device_.ReadPad();
  if (!pad.connected) return device_.ReadJoystick();
  return {joyAxis(pad, PadAxis::LeftX, PadButton::DpLeft, PadButton::DpRight),
          joyAxis(pad, PadAxis::LeftY, PadButton::DpUp, PadButton::DpDown),
          pad.Held(PadButton::South), pad.Held(PadButton::East)};
}

bool PadControls::PollEvent(platform::Event& event) {
  if (stickPress(event)) return true;
  while (device_.PollEvent(event)) {
    if (translate(event)) return true;
  }
  return false;
}

bool PadControls::WaitEvent(platform::Event& event) {
  return device_.WaitEvent(event) && translate(event);
}

int PadControls::stickKey(int arrow) const {
  if (inMenus()) return arrow;
  if (!typing()) return 0;
  switch (arrow) {
    case vk::Left:
      return vk::GridLeft;
    case vk::Right:
      return vk::GridRight;
    case vk::Up:
      return vk::GridUp;
    case vk::Down:
      return vk::GridDown;
    default:
      return 0;
  }
}

bool PadControls::stickPress(platform::Event& event) {
  const PadReading pad = device_.ReadPad();
  const int arrow = pad.connected ? stickArrow(pad) : 0;
  // Elsewhere the side is kept all the same: a stick leant as play ends presses nothing until
  // it is leant again.
  if (arrow == std::exchange(stickArrow_, arrow)) return false;
  const int key = stickKey(arrow);
  if (key == 0) return false;
  ++presses_[static_cast<size_t>(key)];
  padPressedLast_ = true;
  event = platform::Event{platform::Event::KeyPress, key};
  return true;
}

platform::PadReading PadControls::ReadPad() {
  PadReading pad = device_.ReadPad();
  pad.inUse = pad.connected && padPressedLast_;
  return pad;
}

bool PadControls::translate(platform::Event& event) {
  if (event.kind == platform::Event::KeyPress) padPressedLast_ = false;
  if (event.kind == platform::Event::PadDown) padPressedLast_ = true;
  if (event.kind != platform::Event::PadDown && event.kind != platform::Event::PadUp) {
    return true;
  }
  const int button = event.key;
  if (button < 0 || button >= platform::kPadButtons) return false;
  if (event.kind == platform::Event::PadUp) {
    heldAs_[button] = 0;
    return false;
  }
  pressed_.push_back(static_cast<platform::PadButton>(button));
  for (const PadBinding& binding : kPadBindings) {
    if (static_cast<int>(binding.button) != button) continue;
    const PadAction& action = actionIn(binding, context_);
    switch (action.kind) {
      case PadAction::Key:
        // Held as the key it went down as, even if play begins or ends meanwhile.
        heldAs_[button] = action.key;
        ++presses_[static_cast<size_t>(action.key) % presses_.size()];
        event = platform::Event{platform::Event::KeyPress, action.key};
        return true;
      case PadAction::Play: {
        // The key the action is bound to now, held as that key until the button is released.
        const int place = bindingsNow()[action.play];
        heldAs_[button] = vk::Place(place);
        event = platform::Event{platform::Event::KeyPress, 0, 0, 0, place};
        return true;
      }
      case PadAction::Click:
        event = platform::Event{platform::Event::Click};
        return true;
      case PadAction::None:
        return false;
    }
  }
  return false;
}

PadControls::Shift PadControls::PointerShift() {
  const PadReading pad = device_.ReadPad();
  if (!pad.connected) return {};
  double vx = PointerSpeed(pad.Axis(PadAxis::RightX));
  double vy = PointerSpeed(pad.Axis(PadAxis::RightY));
  if (context_ == PadContext::Question) {
    vx = faster(faster(vx, PointerSpeed(pad.Axis(PadAxis::LeftX))),
                dpadSpeed(pad, PadButton::DpLeft, PadButton::DpRight));
    vy = faster(faster(vy, PointerSpeed(pad.Axis(PadAxis::LeftY))),
                dpadSpeed(pad, PadButton::DpUp, PadButton::DpDown));
  }
  return {step(restX_, vx), step(restY_, vy)};
}

}  // namespace tw::app
