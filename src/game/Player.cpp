// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Player.h"

#include "game/PlayLimits.h"

#include "game/Weapons.h"

namespace tw::game {

namespace {

// Each enabled control shifts the submarine by Speed per direction without regard to the edges,
// and LimitSubmarine then pulls it back into the play area, so it has to run after them. With both
// controls enabled their moves add up. The submarine must already exist in slot 0, since none of
// these functions tests for it.
constexpr int kDeadLow = 10000;   // an axis below this pushes left or up
constexpr int kDeadHigh = 60000;  // above this, right or down

void joystickButtons(World& g, shell::Context& cx, const TSprite& sub) {
  const auto& joy = g.JoyInfo;
  // CanFire is a latch: a shot closes it and a frame with the button up reopens it, so holding the
  // button fires once.
  if (joy.button1 && g.CanFire && g.Missiles != 0) {
    FireMissiles(g, cx, sub, 8, kStraightAhead);
    g.CanFire = false;
    // Firing ends the step, so the second button is not looked at until a later frame.
    return;
  }
  if (!joy.button1) g.CanFire = true;
  if (joy.button2 && g.CanBomb && g.Missiles != 0) {
    FireMissiles(g, cx, sub, 0, kBomb);
    g.CanBomb = false;
  } else if (!joy.button2) {
    g.CanBomb = true;
  }
}

}  // namespace

void KeyboardControl(World& g, shell::Context& cx) {
  TSprite& sub = *g.Submarine();
  const bool right = cx.in.Held(shell::Action::MoveRight);
  const bool left = cx.in.Held(shell::Action::MoveLeft);
  const bool up = cx.in.Held(shell::Action::MoveUp);
  const bool down = cx.in.Held(shell::Action::MoveDown);
  if (right) sub.X += g.Speed;
  if (left) sub.X -= g.Speed;
  if (up) sub.Y -= g.Speed;
  if (down) sub.Y += g.Speed;
  g.Moving = right || left || up || down;
  if (g.ShipsToSink > 0) FireKey(g, cx);
  BombKey(g, cx);
}

void JoystickControl(World& g, shell::Context& cx) {
  TSprite& sub = *g.Submarine();
  g.JoyInfo = cx.in.joystick;
  g.JoyX = g.JoyInfo.x;
  g.JoyY = g.JoyInfo.y;
  const int x = g.JoyX, y = g.JoyY;
  // An axis reading exactly 0 (no joystick) keeps the other axis from acting.
  if (x < kDeadLow && y > 0) sub.X -= g.Speed;
  if (x > 0 && y < kDeadLow) sub.Y -= g.Speed;
  // The upper y limit leaves the bottom-right corner to the next case: at x 65000 and y 65000 both
  // would otherwise add Speed to X.
  if (x > kDeadHigh && y > 0 && y < kDeadHigh) sub.X += g.Speed;
  if (x > kDeadHigh && y > kDeadHigh) {
    sub.Y += g.Speed;
    sub.X += g.Speed;
  }
  if (x > 0 && x < kDeadHigh && y > kDeadHigh) sub.Y += g.Speed;
  if (g.ShipsToSink > 0) joystickButtons(g, cx, sub);
}

void LimitSubmarine(World& g) {
  TSprite& sub = *g.Submarine();
  if (sub.X < 0) sub.X = 0;
  if (sub.X > shell::kScreenWidth - sub.Width) sub.X = shell::kScreenWidth - sub.Width;
  if (sub.Y < kPlayTop) sub.Y = kPlayTop;
  if (sub.Y > shell::kScreenHeight - sub.Height) sub.Y = shell::kScreenHeight - sub.Height;
  // The second picture of the row alternates with the first every 10 ms.
  sub.FrameCount = g.InvincibleActive ? 2 : 1;
}

}  // namespace tw::game
