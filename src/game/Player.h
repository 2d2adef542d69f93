// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Steering the submarine (Ships slot 0) and the air and fuel it lives on. The play frame calls
// the controls only while the submarine exists and play is not paused.

#include "game/GameState.h"
#include "shell/Context.h"

namespace tw::game {

// Arrows move by Speed, then the fire key (only while ships are left to sink) and the bomb key.
void KeyboardControl(World& g, shell::Context& cx);
// Joystick 1: the axes act beyond their dead zones, button 1 fires the single shot and
// button 2 drops a bomb.
void JoystickControl(World& g, shell::Context& cx);
// Keeps the submarine on the screen below the status band and shows the invincible look.
void LimitSubmarine(World& g);

// Later in the frame: air drains below y = 100 and returns above it, fuel burns; low fuel
// slows the submarine until the next briefing.
void AirAndFuel(World& g, shell::Context& cx);

}  // namespace tw::game
