// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The gamepad as the game's own inputs. One table turns its buttons into keys and clicks, and
// its sticks move the pointer or stand for the arrow keys; the game rules never see the pad.
// PadControls sits between the back end's input and the form: the form and the frame's
// controller read keys, clicks, pointer moves and the joystick, whichever device gave them.

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "shell/Bindings.h"

namespace tw::app {

// What the pad drives at the moment: the menus (the right stick's pointer and clicks, the
// d-pad's and left stick's arrows that show and move the focus), the menus while the focus
// shows (south presses it), play with the control device the options screen chose, the
// question of a reset (south yes, east no), or a screen that takes text (Typing), where the
// d-pad and the left stick press the letter grid's keys instead of the arrows and east is
// Backspace; once the grid shows (LetterGrid), south is the grid's pick key.
enum class PadContext {
  Menus,
  MenuFocus,
  PlayKeyboard,
  PlayJoystick,
  Question,
  Typing,
  LetterGrid
};

struct PadAction {
  enum Kind { None, Key, Play, Click } kind = None;
  int key = 0;                               // Key: the virtual-key code
  shell::Action play = shell::Action::Fire;  // Play: the action, whatever key it is bound to
};

struct PadBinding {
  platform::PadButton button;
  PadAction menus, playKeyboard, playJoystick, question, menuFocus, typing, letterGrid;
};

// Buttons not listed do nothing; in play with "Manette" south and east are the joystick's
// buttons 1 and 2, read through ReadJoystick. In play with the keyboard the d-pad holds the
// moves' keys (KeyDown), without events; in the question it moves the pointer.
inline constexpr PadBinding kPadBindings[] = {
    {platform::PadButton::South,
     {PadAction::Click},
     {PadAction::Play, 0, shell::Action::Fire},
     {},
     {PadAction::Key, platform::vk::Return},
     {PadAction::Key, platform::vk::Return},
     {PadAction::Click},
     {PadAction::Key, platform::vk::GridPick}},
    {platform::PadButton::East,
     {},
     {PadAction::Play, 0, shell::Action::Bomb},
     {},
     {PadAction::Key, platform::vk::Escape},
     {},
     {PadAction::Key, platform::vk::Back},
     {PadAction::Key, platform::vk::Back}},
    {platform::PadButton::RightShoulder,
     {PadAction::Click},
     {PadAction::Click},
     {PadAction::Click},
     {PadAction::Click},
     {PadAction::Click},
     {PadAction::Click},
     {PadAction::Click}},
    {platform::PadButton::Start,
     {PadAction::Key, platform::vk::Return},
     {PadAction::Play, 0, shell::Action::Pause},
     {PadAction::Play, 0, shell::Action::Pause},
     {PadAction::Key, platform::vk::Return},
     {PadAction::Key, platform::vk::Return},
     {PadAction::Key, platform::vk::Return},
     {PadAction::Key, platform::vk::Return}},
    {platform::PadButton::Back,
     {},
     {PadAction::Play, 0, shell::Action::Save},
     {PadAction::Play, 0, shell::Action::Save},
     {},
     {},
     {},
     {}},
    {platform::PadButton::DpUp,
     {PadAction::Key, platform::vk::Up},
     {},
     {},
     {},
     {PadAction::Key, platform::vk::Up},
     {PadAction::Key, platform::vk::GridUp},
     {PadAction::Key, platform::vk::GridUp}},
    {platform::PadButton::DpDown,
     {PadAction::Key, platform::vk::Down},
     {},
     {},
     {},
     {PadAction::Key, platform::vk::Down},
     {PadAction::Key, platform::vk::GridDown},
     {PadAction::Key, platform::vk::GridDown}},
    {platform::PadButton::DpLeft,
     {PadAction::Key, platform::vk::Left},
     {},
     {},
     {},
     {PadAction::Key, platform::vk::Left},
     {PadAction::Key, platform::vk::GridLeft},
     {PadAction::Key, platform::vk::GridLeft}},
    {platform::PadButton::DpRight,
     {PadAction::Key, platform::vk::Right},
     {},
     {},
     {},
     {PadAction::Key, platform::vk::Right},
     {PadAction::Key, platform::vk::GridRight},
     {PadAction::Key, platform::vk::GridRight}},
};

// How far the left stick leans, on its longer axis, before it is an arrow in the menus (or a
// grid key where text is typed): half way, so that a stick at rest or brushed in passing moves
// no focus and picks no cell.
constexpr double kStickArrowDeflection = 0.5;

// The pointer's speed for one stick axis, in pixels a frame: nothing inside the dead zone,
// then in proportion up to the full speed at full deflection.
constexpr double kPointerFullSpeed = 10.0;
constexpr double kDeadZone = 0.25;
double PointerSpeed(int16_t axis);

class PadControls final : public platform::Input {
 public:
  explicit PadControls(platform::Input& device) : device_(device) {}

  // What the pad drives now, and the keys of the play actions, which the pad's play buttons and
  // the arrows of its sticks hold (the layout's defaults when not given). The program's top
  // says so before each event it takes and each frame; Menus until then.
  void Follow(PadContext context, std::optional<shell::Bindings> bindings = std::nullopt) {
    context_ = context;
    bindings_ = bindings;
  }

  bool KeyDown(int virtualKey) override;
  uint32_t KeyPresses(int virtualKey) override;
  platform::JoyReading ReadJoystick() override;
  platform::PadReading ReadPad() override;
  int PlaceOf(int virtualKey) override { return device_.PlaceOf(virtualKey); }
  std::string KeyName(int place) override { return device_.KeyName(place); }
  bool PollEvent(platform::Event& event) override;
  bool WaitEvent(platform::Event& event) override;

  // Called once a frame: how far the sticks move the pointer this frame, in whole pixels (the
  // fractions add up over frames).
  struct Shift {
    int dx = 0, dy = 0;
  };
  Shift PointerShift();

  // The buttons pressed since the last call, whatever they mean where the pad is now (something
  // that has the window instead of the form reads them).
  std::vector<platform::PadButton> TakePressedButtons() { return std::exchange(pressed_, {}); }

  // After a modal box that took the pad's releases: no button stays held behind it.
  void ReleaseAll() { heldAs_.fill(0); }

 private:
  // A pad button's event as the game's event; false when it means nothing here.
  bool translate(platform::Event& event);
  bool arrowHeld(int virtualKey, const platform::PadReading& pad);
  // In the menus, the left stick leant to a new side is one press of that side's arrow; where
  // text is typed, of that side's grid key.
  bool stickPress(platform::Event& event);
  // The key the stick leaning to `arrow` presses now: the arrow itself in the menus, its grid
  // key where text is typed, none elsewhere.
  int stickKey(int arrow) const;
  bool inMenus() const {
    return context_ == PadContext::Menus || context_ == PadContext::MenuFocus;
  }
  bool typing() const {
    return context_ == PadContext::Typing || context_ == PadContext::LetterGrid;
  }
  shell::Bindings bindingsNow();

  platform::Input& device_;
  PadContext context_ = PadContext::Menus;
  std::optional<shell::Bindings> bindings_;
  // The key each held button went down as: a virtual key, or the place of an action's key.
  std::array<int, platform::kPadButtons> heldAs_{};
  std::array<uint32_t, 256> presses_{};  // by virtual key: the pad's presses of it
  int restX_ = 0, restY_ = 0;            // fractions of a pixel not moved yet
  bool padPressedLast_ = false;          // the last press was the pad's, not the keyboard's
  std::vector<platform::PadButton> pressed_;
  int stickArrow_ = 0;  // the arrow the left stick leans to (a virtual key), 0 for none
};

}  // namespace tw::app
