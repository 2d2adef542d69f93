// SPDX-License-Identifier: GPL-3.0-or-later
// The play frame's own rules: scrolling, limits, pause, the keys that leave play, and what a
// paused frame leaves alone.

#include <gtest/gtest.h>

#include <vector>

#include "game/Weapons.h"
#include "platform/text/Language.h"
#include "platform/text/Translate.h"
#include "play_fixture.h"

namespace tw::test {
namespace {

namespace vk = platform::vk;

TEST(PlayFrame, ScrollsTheBackgroundAndSilencesChannel13) {
  PlayTest t;
  t.NoSpawns();
  auto& g = t.g();
  g.ScrollX = 1598;
  t.Frames(1);
  EXPECT_EQ(g.ScrollX, 1);
  t.Frames(1);
  EXPECT_EQ(g.ScrollX, 4);
  EXPECT_EQ(t.Count("StopSound 13"), 2);
  EXPECT_TRUE(g.GameInProgress);
  EXPECT_EQ(t.game.h.pointer, platform::Pointer::Arrow);
}

struct LimitCase {
  int key;
  int x, y;  // where holding the key for long ends
};

class SubmarineLimits : public testing::TestWithParam<LimitCase> {};

TEST_P(SubmarineLimits, KeepItOnScreenBelowTheStatusBand) {
  const LimitCase& c = GetParam();
  PlayTest t;
  t.NoSpawns();
  t.KeepInvincible();
  t.game.Hold(c.key);
  t.Frames(200);
  EXPECT_EQ(t.Sub().X, c.x);
  EXPECT_EQ(t.Sub().Y, c.y);
  EXPECT_TRUE(t.g().Moving);
  t.game.Release(c.key);
  t.Frames(1);
  EXPECT_FALSE(t.g().Moving);
}

INSTANTIATE_TEST_SUITE_P(Edges, SubmarineLimits,
                         testing::Values(LimitCase{vk::Left, 0, 300},
                                         LimitCase{vk::Right, 709, 300}, LimitCase{vk::Up, 1, 70},
                                         LimitCase{vk::Down, 1, 559}));

TEST(PlayFrame, InvincibilityAlternatesTheTwoPictures) {
  PlayTest t;
  t.NoSpawns();
  t.KeepInvincible();
  t.Frames(1);
  EXPECT_EQ(t.Sub().FrameCount, 2);
  t.g().InvincibleTimer = t.Now() - 5001;
  t.Frames(1);
  EXPECT_FALSE(t.g().InvincibleActive);
  EXPECT_EQ(t.Sub().FrameCount, 2) << "the look was set before the effect ran out";
  t.Frames(1);
  EXPECT_EQ(t.Sub().FrameCount, 1);
}

// A hit shows on the submarine: beside a game that took no hit, it is missing from every other
// frame for ten frames, then both draw the same again. The rules never see it.
TEST(PlayFrame, AHitBlinksTheSubmarineForTenFrames) {
  PlayTest hit, calm;
  for (PlayTest* t : {&hit, &calm}) {
    t->NoSpawns();
    t->Frames(1);
  }
  hit.g().Health = calm.g().Health - 2;
  const auto subPixels = [](PlayTest& t) {
    const game::TSprite& sub = t.Sub();
    const platform::Surface& frame = t.game.h.LastFrame();
    std::vector<uint8_t> pixels;
    for (int y = sub.Y; y < sub.Y + sub.Height; ++y) {
      for (int x = sub.X; x < sub.X + sub.Width; ++x) pixels.push_back(frame.Row(y)[x]);
    }
    return pixels;
  };
  int hidden = 0;
  for (int frame = 0; frame < 12; ++frame) {
    hit.Frames(1);
    calm.Frames(1);
    ASSERT_EQ(hit.Sub().X, calm.Sub().X);
    const bool same = subPixels(hit) == subPixels(calm);
    // Hidden on the first frame after the hit, then every other one.
    EXPECT_EQ(same, frame >= 10 || frame % 2 == 1) << "frame " << frame;
    hidden += !same;
  }
  EXPECT_EQ(hidden, 5);
  EXPECT_EQ(hit.g().Health, calm.g().Health - 2);
}

TEST(Pause, FreezesPlayButNotTheClockNorF3) {
  PlayTest t(9);
  t.KeepInvincible();
  auto& g = t.g();
  game::FireShot(g, t.cx(), 300, 200, 8, 0, true);
  g.GameInProgress = false;
  const uint64_t before = t.game.h.Micros();
  t.Press('P');
  EXPECT_TRUE(g.Paused);
  EXPECT_GE(t.game.h.Micros() - before, 200000u) << "the program sleeps 200 ms after P";
  const int scroll = g.ScrollX, shotX = g.PlayerShots[0]->X, fuel = g.Fuel;
  g.GameInProgress = false;
  g.FuelTimer = 0;
  t.Frames(300);
  EXPECT_EQ(g.ScrollX, scroll);
  EXPECT_EQ(g.PlayerShots[0]->X, shotX);
  EXPECT_EQ(g.Ships.Count(), 1) << "no enemy is created while paused";
  EXPECT_EQ(g.Fuel, fuel) << "no timed rule runs";
  EXPECT_FALSE(g.GameInProgress);
  t.Press('P');
  EXPECT_FALSE(g.Paused);
  EXPECT_EQ(g.Fuel, fuel) << "the frame that reads P was still paused";
  t.Frames(1);
  EXPECT_EQ(g.Fuel, fuel - 1) << "the aged timer steps at once";

  t.Press('P');
  t.Press(vk::F3);
  EXPECT_EQ(g.GameScreen, game::gsSlots);
}

TEST(Pause, HoldingPTogglesAgainOnTheNextFrame) {
  PlayTest t;
  t.NoSpawns();
  t.game.Hold('P');
  t.Frames(1);
  EXPECT_TRUE(t.g().Paused);
  t.Frames(1);
  EXPECT_FALSE(t.g().Paused);
}

struct HintCase {
  const char* what;
  platform::Language language;
  bool padTouchedFirst;  // a pad button pressed on the way to play
  bool pausedWithPad;    // paused by the pad's start, else by the keyboard's P
  bool padHint;
};

// The pause text names the buttons of the device the player is using: the pad's start and
// back, or P and F3.
TEST(Pause, TheHintNamesTheButtonsOfTheDeviceInUse) {
  using platform::Language;
  const HintCase cases[] = {
      {"keyboard", Language::French, false, false, false},
      {"pad", Language::French, true, true, true},
      {"pad plugged in, keyboard pressed last", Language::French, true, false, false},
      {"keyboard, English", Language::English, false, false, false},
      {"pad, English", Language::English, false, true, true},
  };
  for (const HintCase& c : cases) {
    ASSERT_EQ(platform::UseLanguage(c.language, platform::LocaleFolder(TW_BUILD_DIR)), "");
    PlayTest t;
    t.NoSpawns();
    auto& h = t.game.h;
    const auto tap = [&](platform::PadButton button) {
      h.PressPad(button, true);
      t.game.shell->PumpEvents();
      t.Frames(1);
      h.PressPad(button, false);
      t.game.shell->PumpEvents();
    };
    if (c.padTouchedFirst) tap(platform::PadButton::East);
    if (c.pausedWithPad) {
      tap(platform::PadButton::Start);
    } else {
      t.Press('P');
    }
    ASSERT_TRUE(t.g().Paused) << c.what;
    std::vector<platform::DrawnText> drawn;
    t.game.fonts->RecordDrawnTexts(&drawn);
    t.Frames(1);
    t.game.fonts->RecordDrawnTexts(nullptr);
    const auto hint = std::find_if(drawn.begin(), drawn.end(),
                                   [](const platform::DrawnText& d) { return d.y == 350; });
    ASSERT_NE(hint, drawn.end()) << c.what;
    const char* expected =
        c.padHint ? _("Appuie sur 'Start' pour reprendre la partie ou 'Back' pour la sauvegarder")
                  : _("Appuie sur 'P' pour reprendre la partie ou F3 pour la sauvegarder");
    EXPECT_EQ(hint->text, expected) << c.what;
    EXPECT_EQ(hint->text.starts_with("Appuie"), c.language == Language::French) << c.what;
  }
  ASSERT_EQ(platform::UseLanguage(Language::French, platform::LocaleFolder(TW_BUILD_DIR)), "");
}

// Play is not cleared before its frame: the background paints every pixel, and where it is
// not drawn the frame must still start black, not show the last one.
TEST(PlayFrame, StartsBlackWhereNoBackgroundIsDrawn) {
  struct Case {
    const char* name;
    void (*set)(PlayTest&);
    bool background;
  };
  const Case cases[] = {
      {"playing", [](PlayTest&) {}, true},
      {"paused", [](PlayTest& t) { t.g().Paused = true; }, false},
      {"background lost", [](PlayTest& t) { t.cx().dd.BackgroundSurface.lost = true; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayTest t;
    t.NoSpawns();
    c.set(t);
    const int scroll = t.g().ScrollX;
    // Both buffers: the frame is drawn on the one shown two frames before, then flipped.
    platform::FillSurface(t.cx().dd.BackBuffer, 7);
    platform::FillSurface(t.cx().dd.PrimarySurface, 7);
    t.Frames(1);
    // Mid-screen, away from the submarine and the status texts.
    const uint8_t expected =
        c.background ? t.cx().dd.BackgroundSurface.Row(300)[scroll + 400] : uint8_t{0};
    EXPECT_EQ(t.cx().dd.PrimarySurface.Row(300)[400], expected);
  }
}

TEST(PlayFrame, F2AbandonsTheGame) {
  PlayTest t;
  t.NoSpawns();
  t.Press(vk::F2);
  EXPECT_EQ(t.g().GameScreen, game::gsMainMenu);
}

TEST(PlayFrame, BarsAreCappedAndABossLifeHeldAt24) {
  PlayTest t(8);
  t.NoSpawns();
  auto& g = t.g();
  g.Air = 42;
  g.Health = 30;
  g.Fuel = 50;
  g.ShipsToSink = 30;
  t.Frames(1);
  EXPECT_EQ(g.Air, 41);
  EXPECT_EQ(g.Health, 21);
  EXPECT_EQ(g.Fuel, 42);
  EXPECT_EQ(g.ShipsToSink, 24);
}

}  // namespace
}  // namespace tw::test
