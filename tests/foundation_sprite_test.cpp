// SPDX-License-Identifier: GPL-3.0-or-later
// Sprites: the play band, the millisecond animation rule and vertical clipping.

#include <gtest/gtest.h>

#include "game/Sprite.h"
#include "platform/headless/Headless.h"

namespace tw::game {
namespace {

// Steps the animation at the headless clock's time, as the play update does at the frame's.
void Animate(TSprite& s, platform::Headless& h) {
  // The time is passed in, so a test controls the animation by moving the headless clock alone.
  s.Animate(h.Now());
}

// Puts the sprite's frame where it shows, as the play screen's picture does.
void Draw(const TSprite& s, platform::Surface& back, const platform::Surface& sheet) {
  // OnScreen has already cut the frame to what can be seen; the copy below uses its place and
  // source as they are.
  const TSprite::FramePlace shown = s.OnScreen();
  platform::BltFast(back, shown.x, shown.y, sheet, shown.source, platform::kBltSrcColorKey);
}

struct MoveCase {
  const char* what;
  int y, dy, height;
  bool alive;
  int finalY;
};

class SpriteMove : public testing::TestWithParam<MoveCase> {};

// Move adds DY, then tests the new place: a top edge under 70 kills the sprite and puts it at 0, a
// bottom edge over 600 kills it and puts it at 600.
TEST_P(SpriteMove, DiesOutsideThePlayBand) {
  const MoveCase& c = GetParam();
  TSprite s;
  s.Alive = true;
  s.X = 10;
  s.Y = c.y;
  s.DY = c.dy;
  s.Height = c.height;
  s.HitBox = {1, 2, 3, 4};
  s.Move();
  EXPECT_EQ(s.Alive, c.alive) << c.what;
  EXPECT_EQ(s.Y, c.finalY) << c.what;
  // The hit box holds offsets from the sprite's corner: 10 + 1 = 11 and 10 + 3 = 13 across. The
  // rectangle follows the final Y even when the sprite has just died.
  EXPECT_EQ(s.HitRect, (Rect{11, c.finalY + 2, 13, c.finalY + 4})) << c.what;
}

// The cases sit on both sides of each limit: 557 + 3 + 40 = 600 lives, 558 + 3 + 40 = 601 dies.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteMove,
    testing::Values(MoveCase{"new y 69 dies at 0", 72, -3, 40, false, 0},
                    MoveCase{"new y 70 lives", 73, -3, 40, true, 70},
                    MoveCase{"bottom edge at 600 lives", 557, 3, 40, true, 560},
                    MoveCase{"past the bottom dies at 600", 558, 3, 40, false, 600},
                    MoveCase{"taller than the screen", 100, 0, 700, false, 600}));

TEST(Explosion, ShowsItsLastFrameForOneGameFrameOnly) {
  platform::Headless h;
  TExplosion e;
  e.Alive = true;
  e.FrameCount = 6;
  e.Width = 48;
  e.Height = 38;
  e.SheetX = 68;
  e.SheetY = 130;
  e.FrameDelay = 80;
  e.X = e.Y = 100;
  int drawsOfLast = 0;
  while (e.Alive) {
    // Move comes before Animate, so the last frame, once reached, is seen by one pass and ended by
    // the next Move. Its 80 ms delay would otherwise span several passes of 16 ms.
    e.Move();
    if (!e.Alive) break;
    Animate(e, h);
    if (e.Frame == 5) ++drawsOfLast;
    h.Sleep(16);
  }
  EXPECT_EQ(drawsOfLast, 1);
}

TEST(SpriteAnimate, FramesStepStrictlyAfterTheDelayAndDriftLater) {
  platform::Headless h;
  TSprite s;
  s.FrameCount = 3;
  s.FrameDelay = 80;
  s.Width = s.Height = 10;
  s.LastFrameTime = h.Now();
  h.Sleep(80);
  Animate(s, h);
  EXPECT_EQ(s.Frame, 0) << "80 ms is not more than 80";
  h.Sleep(1);
  Animate(s, h);
  EXPECT_EQ(s.Frame, 1);
  EXPECT_EQ(s.LastFrameTime, 81u) << "the stamp is the time of the step";
  // 500 ms is over six delays, yet one step is taken and the stamp becomes 581. The next 100 ms
  // are counted from there.
  h.Sleep(500);
  Animate(s, h);
  EXPECT_EQ(s.Frame, 2) << "at most one step per call";
  h.Sleep(100);
  Animate(s, h);
  EXPECT_EQ(s.Frame, 0) << "wraps to the first frame";
}

TEST(SpriteDraw, ClipsVerticallyAndNeverHorizontally) {
  platform::Surface sheet(100, 100);
  // Each row holds its number plus one, so a drawn pixel tells which sheet row it came from, and 0
  // can only mean nothing was drawn.
  for (int y = 0; y < 100; ++y) std::fill_n(sheet.Row(y), 100, static_cast<uint8_t>(y + 1));
  TSprite s;
  s.FrameCount = 1;
  s.Width = 20;
  s.Height = 30;

  platform::Surface back(800, 600);
  s.X = 5;
  s.Y = -10;
  Draw(s, back, sheet);
  EXPECT_EQ(back.Row(0)[5], 11) << "drawn from its 11th row at the top of the screen";

  back = platform::Surface(800, 600);
  s.Y = 590;
  Draw(s, back, sheet);
  // With the top at 590, screen row 599 shows sheet row 9, which holds 10.
  EXPECT_EQ(back.Row(599)[5], 10) << "bottom rows cut at the screen's edge";

  back = platform::Surface(800, 600);
  // 781 + 20 = 801, one column past the screen's width of 800.
  s.X = 781;
  s.Y = 100;
  Draw(s, back, sheet);
  EXPECT_EQ(back.Row(100)[790], 0) << "a frame crossing the right edge is not drawn at all";
}

}  // namespace
}  // namespace tw::game
