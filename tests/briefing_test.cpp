// SPDX-License-Identifier: GPL-3.0-or-later
// The briefing: its wait, the submarine it places, and what it sets for the coming life.

#include <gtest/gtest.h>

#include "game/GameStart.h"
#include "play_fixture.h"

namespace tw::test {
namespace {

using game::gsBriefing;
using game::gsPlay;

// A game started from the quick start, standing on its briefing's first frame.
void startBriefing(TestGame& game, persist::SavedPlay v = game::QuickStart) {
  // The first frame is needed because the tests read what the briefing sets as it runs, not only
  // what StartGame leaves.
  game.StartGame(v);
  game.Frames(1);
}

TEST(Briefing, WaitsMoreThan3500MsThenPlacesTheSubmarine) {
  TestGame game;
  startBriefing(game);
  auto& g = game.g();
  EXPECT_EQ(game.h.pointer, platform::Pointer::Hidden);
  ASSERT_NE(g.BriefingTimer, game::kNotRunning);
  // Moving the start time back puts the wait exactly on its limit: the next frame must find 3500
  // ms and stay, and the one after it must find more and go to play.
  g.BriefingTimer = static_cast<int64_t>(game.h.Now()) - 3500;
  game.Frames(1);
  EXPECT_EQ(g.GameScreen, gsBriefing) << "3500 ms is not yet more than 3500";
  game.Frames(1);
  EXPECT_EQ(g.GameScreen, gsPlay);
  EXPECT_EQ(g.BriefingTimer, game::kNotRunning);
  const game::TSprite& sub = *g.Submarine();
  EXPECT_EQ(sub.X, 1);
  EXPECT_EQ(sub.Y, 300);
  EXPECT_TRUE(g.CanFire && g.CanBomb);
}

TEST(Briefing, ResetsAnExistingSubmarineAndEmptiesTheTables) {
  PlayTest t;
  auto& g = t.g();
  // These values differ from the 1, 300 and 0 expected at the end, so a briefing that left the old
  // submarine alone would fail.
  t.Sub().X = 500;
  t.Sub().Y = 450;
  t.Sub().DX = 3;
  // This enemy makes two sprites in Ships; the count of 1 at the end shows that it went and the
  // submarine stayed.
  t.AddEnemy(400, 300);
  g.Missiles = 0;  // the ammunition death keeps the submarine in its slot
  g.SuperFastActive = true;
  g.SuperFastTimer = t.Now();
  t.Frames(1);
  ASSERT_EQ(g.GameScreen, gsBriefing);
  // Emptying the log here leaves only sounds from the briefing's own frames, so the single
  // StreamStop counted below cannot come from the frame that ended the life.
  t.game.ClearAudioLog();
  t.Frames(1);
  EXPECT_EQ(t.Count("StreamStop fast.wav"), 1) << "a running effect falls silent";
  EXPECT_TRUE(g.SuperFastActive) << "but keeps its time";
  t.game.Ms(3600);
  ASSERT_EQ(g.GameScreen, gsPlay);
  EXPECT_EQ(t.Sub().X, 1);
  EXPECT_EQ(t.Sub().Y, 300);
  EXPECT_EQ(t.Sub().DX, 0);
  EXPECT_EQ(g.Ships.Count(), 1);
  EXPECT_EQ(g.Missiles, 50);
}

struct ModelCase {
  int subModel, speed;
};

class BriefingSpeed : public testing::TestWithParam<ModelCase> {};

TEST_P(BriefingSpeed, ComesFromTheModel) {
  const ModelCase& c = GetParam();
  TestGame game;
  persist::SavedPlay v = game::QuickStart;
  v.SubModel = c.subModel;
  game.StartGame(v);
  game.g().Speed = 9;  // whatever the game started at
  game.Frames(1);
  EXPECT_EQ(game.g().Speed, c.speed);
  EXPECT_EQ(game.g().BossCount, 0);
}

INSTANTIATE_TEST_SUITE_P(Models, BriefingSpeed,
                         testing::Values(ModelCase{0, 4}, ModelCase{1, 7}, ModelCase{2, 5},
                                         ModelCase{3, 9}));

// The count is tried from both sides: 126 must come down to 20 on the first frame, and 7 must go
// back up to 20 on the next.
TEST(Briefing, LevelFortyTwoAlwaysHasTwentyShips) {
  TestGame game;
  persist::SavedPlay v = game::QuickStart;
  v.Level = 42;
  v.ShipsToSink = 126;
  startBriefing(game, v);
  EXPECT_EQ(game.g().ShipsToSink, 20);
  game.g().ShipsToSink = 7;
  game.Frames(1);
  EXPECT_EQ(game.g().ShipsToSink, 20) << "every frame";
}

}  // namespace
}  // namespace tw::test
