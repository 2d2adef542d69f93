// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The moving objects of the play screen.

#include <cstdint>

#include "platform/video/Surface.h"

namespace tw::game {

using platform::Rect;

class TSprite {
 public:
  virtual ~TSprite() = default;

  int X = 0, Y = 0;
  int DX = 0, DY = 0;
  int FrameCount = 0, Frame = 0;
  int Width = 0, Height = 0;
  int SheetX = 0, SheetY = 0;
  Rect HitBox{};   // relative to (X, Y)
  Rect HitRect{};  // on the screen, recomputed by Move
  bool Alive = false;
  uint32_t LastFrameTime = 0;
  uint32_t FrameDelay = 0;

  // Steps the position; a sprite that leaves the play band (70 .. 600 - Height) dies.
  virtual void Move();
  // Steps to the next frame (after the last, the first) once more than FrameDelay ms have
  // passed since the last step, `now` being the frame's time; at most one step a call.
  void Animate(uint32_t now) {
    // Unsigned difference: correct across the wrap of the millisecond clock.
    if (now - LastFrameTime > FrameDelay) {
      ++Frame;
      if (Frame >= FrameCount) Frame = 0;
      LastFrameTime = now;
    }
  }
  // The part of the sprite sheet its current frame shows and where it goes on the screen, cut
  // at the top and bottom of the screen only.
  struct FramePlace {
    Rect source;
    int x, y;
  };
  FramePlace OnScreen() const;
};

// Dies after showing its last frame; never moves.
class TExplosion : public TSprite {
 public:
  void Move() override;
};

}  // namespace tw::game
