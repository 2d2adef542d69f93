// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The picture, hit box and animation speed of one kind of sprite, as its creator sets them,
// and the end of a sprite's visit in its table's update.

#include <cstdint>

#include "game/Sprite.h"
#include "shell/Context.h"
#include "shell/SheetMap.h"

namespace tw::game {

struct SpriteKind {
  shell::sheet::Strip picture;
  Rect hitBox;
  uint32_t frameDelay;
};

// Fills a freshly created sprite: frame 0, alive, at (x, y) with the step (dx, dy). Its HitRect
// stays empty until its first Move, so it collides with nothing before then.
inline void Place(TSprite& s, const SpriteKind& kind, int x, int y, int dx, int dy, uint32_t now) {
  s.FrameCount = kind.picture.frames;
  s.Frame = 0;
  s.Width = kind.picture.FrameWidth();
  s.Height = kind.picture.rect.Height();
  s.SheetX = kind.picture.rect.left;
  s.SheetY = kind.picture.rect.top;
  s.HitBox = kind.hitBox;
  s.Alive = true;
  s.X = x;
  s.Y = y;
  s.DX = dx;
  s.DY = dy;
  s.LastFrameTime = now;
  s.FrameDelay = kind.frameDelay;
}

// After a sprite's tests and Move: while alive, its animation steps and its frame is drawn
// (unless `hidden`, a blink); otherwise it is freed without being drawn.
template <class Table>
void EndVisit(Table& table, int slot, shell::Context& cx, bool hidden = false) {
  TSprite* s = table[slot];
  if (s->Alive) {
    s->Animate(cx.in.now);
    const TSprite::FramePlace shown = s->OnScreen();
    if (!hidden) cx.BlitKey(shown.source, shown.x, shown.y);
  } else {
    table.Free(slot);
  }
}

}  // namespace tw::game
