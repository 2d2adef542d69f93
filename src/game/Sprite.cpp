// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/Sprite.h"

#include "game/PlayLimits.h"

namespace tw::game {

using shell::kScreenHeight;

void TSprite::Move() {
  X += DX;
  Y += DY;
  // With Height 20, Y 580 still lives and 581 dies.
  if (Y > kScreenHeight - Height) {
    Y = kScreenHeight;
    Alive = false;
  } else if (Y < kPlayTop) {
    Y = 0;
    Alive = false;
  }
  HitRect = {X + HitBox.left, Y + HitBox.top, X + HitBox.right, Y + HitBox.bottom};
}

void TExplosion::Move() {
  // Ends it before a later Animate could wrap Frame to 0.
  if (Frame + 1 >= FrameCount) Alive = false;
}

TSprite::FramePlace TSprite::OnScreen() const {
  Rect source{SheetX + Width * Frame, SheetY, SheetX + Width * Frame + Width, SheetY + Height};
  int y = Y;
  // At Y = -5 the top 5 rows are skipped and drawing starts at 0; at Y = 590 only 10 rows remain.
  if (Y < 0) {
    source.top -= Y;
    y = 0;
  } else if (Y > kScreenHeight - Height) {
    source.bottom = source.top + (kScreenHeight - Y);
  }
  return {source, X, y};
}

}  // namespace tw::game
