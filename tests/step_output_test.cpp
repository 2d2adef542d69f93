// SPDX-License-Identifier: GPL-3.0-or-later
// A step's output: the picture is drawn in the order it was asked, a blit that does not fit
// draws nothing and stops nothing, each text keeps the font and colour it was written with,
// the waits a step asks for are made by the shell, once, in their place among its sounds, and a
// step that fails still has its picture drawn.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <vector>

#include "TestGame.h"
#include "game/PlayFrame.h"
#include "play_fixture.h"
#include "shell/Context.h"
#include "shell/Controller.h"

namespace tw::test {
namespace {

using platform::Rect;
using shell::DisplayList;
using shell::Picture;

constexpr uint8_t kSheetInk = 5, kBackgroundInk = 9, kBefore = 7;

// A 100 x 100 sheet: colour key 0 in its left half, kSheetInk in its right half.
shell::DisplayObjects SmallPictures() {
  shell::DisplayObjects dd;
  dd.BackBuffer = platform::Surface(800, 600);
  dd.SpriteSurface = platform::Surface(100, 100);
  for (int y = 0; y < 100; ++y) std::fill_n(dd.SpriteSurface.Row(y) + 50, 50, kSheetInk);
  dd.SpriteSurface.colorKey = 0;
  dd.BackgroundSurface = platform::Surface(1600, 600);
  std::fill(dd.BackgroundSurface.pixels.begin(), dd.BackgroundSurface.pixels.end(), kBackgroundInk);
  return dd;
}

struct Probe {
  int x, y;
  uint8_t expected;
};

struct PictureCase {
  const char* what;
  std::function<void(DisplayList&)> ask;
  std::vector<Probe> probes;
};

TEST(DisplayList, DrawsInTheOrderAskedAndSkipsOnlyWhatDoesNotFit) {
  const Rect ink{50, 0, 60, 10}, keyThenInk{40, 0, 60, 10};
  const PictureCase cases[] = {
      {"a clear after a blit wipes it",
       [&](DisplayList& l) {
         l.Blit(Picture::SpriteSheet, false, ink, 0, 0);
         l.Clear();
       },
       {{0, 0, 0}}},
      {"a blit after a clear shows",
       [&](DisplayList& l) {
         l.Clear();
         l.Blit(Picture::SpriteSheet, false, ink, 0, 0);
       },
       {{0, 0, kSheetInk}, {10, 0, 0}}},
      {"the later of two pictures covers the earlier",
       [&](DisplayList& l) {
         l.Blit(Picture::SpriteSheet, false, ink, 0, 0);
         l.Blit(Picture::Background, false, {0, 0, 5, 5}, 0, 0);
       },
       {{0, 0, kBackgroundInk}, {7, 0, kSheetInk}}},
      {"a keyed blit keeps what lies under its key",
       [&](DisplayList& l) { l.Blit(Picture::SpriteSheet, true, keyThenInk, 0, 0); },
       {{0, 0, kBefore}, {10, 0, kSheetInk}}},
      {"a plain blit copies its key too",
       [&](DisplayList& l) { l.Blit(Picture::SpriteSheet, false, keyThenInk, 0, 0); },
       {{0, 0, 0}, {10, 0, kSheetInk}}},
      {"a blit crossing the right edge draws nothing, the next one draws",
       [&](DisplayList& l) {
         l.Blit(Picture::SpriteSheet, false, ink, 795, 0);
         l.Blit(Picture::SpriteSheet, false, ink, 20, 0);
       },
       {{797, 0, kBefore}, {20, 0, kSheetInk}}},
      {"a source outside the sheet draws nothing",
       [&](DisplayList& l) {
         l.Blit(Picture::SpriteSheet, false, {95, 0, 105, 10}, 0, 0);
       },
       {{0, 0, kBefore}}},
      {"an outline is one pixel just inside its rectangle",
       [&](DisplayList& l) {
         l.Outline({10, 10, 20, 20}, 3);
       },
       {{10, 10, 3}, {19, 19, 3}, {11, 11, kBefore}, {20, 20, kBefore}}},
  };
  platform::Fonts fonts;
  for (const PictureCase& c : cases) {
    shell::DisplayObjects dd = SmallPictures();
    std::fill(dd.BackBuffer.pixels.begin(), dd.BackBuffer.pixels.end(), kBefore);
    DisplayList list;
    c.ask(list);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(dd.BackBuffer.Row(p.y)[p.x], kBefore) << c.what << ": drawn before Render";
    }
    shell::Render(list, dd, fonts);
    for (const Probe& p : c.probes) {
      EXPECT_EQ(dd.BackBuffer.Row(p.y)[p.x], p.expected) << c.what << " at " << p.x << ", " << p.y;
    }
  }
}

TEST(DisplayList, ABackgroundThatWillNotBeDrawnSaysSo) {
  TestGame game;
  shell::Context& cx = game.f().Cx;
  EXPECT_TRUE(cx.BlitBackground({0, 0, 800, 600}, 0, 0));
  EXPECT_FALSE(cx.BlitBackground({0, 0, 800, 600}, 1, 0)) << "past the frame's right edge";
  cx.dd.BackgroundSurface.lost = true;
  EXPECT_FALSE(cx.BlitBackground({0, 0, 800, 600}, 0, 0)) << "a lost picture";
}

// Each text keeps the ink of its own SetFont: a text drawn with whatever the pen held last
// would come out white here.
TEST(DisplayList, EachTextKeepsTheInkItWasWrittenWith) {
  TestGame game;
  shell::Context& cx = game.f().Cx;
  platform::Surface& back = cx.dd.BackBuffer;
  const auto& palette = cx.dd.SavedPalette;
  const uint8_t black = platform::NearestColor(palette, platform::color::Black);
  const uint8_t red = platform::NearestColor(palette, platform::color::Red);
  const uint8_t white = platform::NearestColor(palette, platform::color::White);
  std::fill(back.pixels.begin(), back.pixels.end(), black);
  shell::TextPen pen = cx.TextCanvas();
  pen.SetFont("Times", 30, platform::FontStyle::Bold, platform::color::Red);
  pen.TextOut(10, 10, "HH");
  pen.SetFont("Times", 30, platform::FontStyle::Bold, platform::color::White);
  pen.TextOut(10, 100, "HH");
  shell::Deliver(cx);
  auto inkIn = [&](int top) {
    std::vector<uint8_t> seen;
    for (int y = top; y < top + 60; ++y) {
      for (int x = 0; x < 200; ++x) {
        if (back.Row(y)[x] != black) seen.push_back(back.Row(y)[x]);
      }
    }
    std::sort(seen.begin(), seen.end());
    seen.erase(std::unique(seen.begin(), seen.end()), seen.end());
    return seen;
  };
  EXPECT_EQ(inkIn(0), std::vector<uint8_t>{red});
  EXPECT_EQ(inkIn(90), std::vector<uint8_t>{white});
}

// The pause key's wait: asked by the play frame, made by the shell afterwards, exactly once;
// the frame's own time moves on by it at once.
TEST(StepWaits, ThePauseWaitIsAskedByTheFrameAndMadeByTheShell) {
  PlayTest t;
  t.NoSpawns();
  const uint32_t before = t.game.h.Now();
  t.game.Hold(platform::vk::Letter('P'));
  shell::Context& cx = t.cx();
  cx.in = shell::Controller().Read(cx.pf.input, cx.pf.clock.Now(), cx.bindings);
  game::PlayFrame(t.g(), cx);
  EXPECT_TRUE(t.g().Paused);
  EXPECT_EQ(t.game.h.Now(), before) << "the frame itself waits for nothing";
  EXPECT_EQ(cx.in.now, before + 200);
  shell::Deliver(cx);
  EXPECT_EQ(t.game.h.Now(), before + 200);
  shell::Deliver(cx);
  EXPECT_EQ(t.game.h.Now(), before + 200) << "a wait is made once";
}

// A wait is made in its place among the sounds asked around it, and once.
TEST(StepWaits, AWaitIsMadeInItsPlaceAndOnce) {
  PlayTest t;
  shell::Context& cx = t.cx();
  const uint32_t before = t.game.h.Now();
  cx.PlaySound(shell::SndApplause);
  cx.Wait(100);
  cx.PlaySound(shell::SndWinner);
  EXPECT_EQ(t.game.h.Now(), before);
  EXPECT_TRUE(t.game.h.audioLog.empty());
  std::vector<std::string> order;
  for (const shell::Request& r : cx.out.requests) {
    order.push_back(std::holds_alternative<shell::Wait>(r) ? "wait" : "sound");
  }
  EXPECT_EQ(order, (std::vector<std::string>{"sound", "wait", "sound"}));
  shell::Deliver(cx);
  EXPECT_EQ(t.game.h.Now(), before + 100);
  EXPECT_EQ(t.game.h.audioLog,
            (std::vector<std::string>{"PlaySound applause.wav", "PlaySound winner.wav"}));
  shell::Deliver(cx);
  EXPECT_EQ(t.game.h.Now(), before + 100) << "a wait is made once";
  EXPECT_EQ(t.game.h.audioLog.size(), 2u) << "a sound is played once";
}

// A typed letter's pause is a wait too.
TEST(StepWaits, ATypedLetterAsksForItsPause) {
  TestGame game;
  shell::Context& cx = game.f().Cx;
  const uint32_t before = game.h.Now();
  game.Hold(platform::vk::Letter('A'));
  cx.in = shell::Controller().Read(cx.pf.input, cx.pf.clock.Now(), cx.bindings);
  EXPECT_EQ(cx.ReadTypedKey(game.g().Keys), "a");
  EXPECT_EQ(game.h.Now(), before);
  shell::Deliver(cx);
  EXPECT_EQ(game.h.Now(), before + 100);
}

// A volume set by a click and read back in the same step reads the new one.
TEST(StepRequests, AVolumeAskedIsTheVolumeInForce) {
  TestGame game;
  shell::Context& cx = game.f().Cx;
  cx.SetEffectsVolume(85);
  cx.SetMusicVolume(170);
  EXPECT_EQ(cx.EffectsVolume(), 85);
  EXPECT_EQ(cx.MusicVolume(), 170);
  EXPECT_EQ(game.h.SFXMasterVolume(), 255) << "not set until delivered";
  shell::Deliver(cx);
  EXPECT_EQ(game.h.SFXMasterVolume(), 85);
  EXPECT_EQ(cx.EffectsVolume(), 85);
}

// The slots screen draws its whole frame, then fails on the slots file it could not read: what
// it drew is on the back buffer all the same, under the error box.
TEST(StepOutput, AFrameThatFailsStillDrawsWhatItDrew) {
  TestGame game;
  std::filesystem::remove(game.data.File("Partie.txt"));
  std::filesystem::create_directory(game.data.File("Partie.txt"));
  game.g().GameScreen = game::gsSlots;
  platform::Surface& back = game.f().Cx.dd.BackBuffer;
  constexpr uint8_t kUntouched = 0xEE;
  std::fill(back.pixels.begin(), back.pixels.end(), kUntouched);
  game.Frames(1);
  ASSERT_EQ(game.h.messageBoxes.size(), 1u);
  EXPECT_EQ(std::count(back.pixels.begin(), back.pixels.end(), kUntouched), 0)
      << "the frame's clear and pictures were never drawn";
}

}  // namespace
}  // namespace tw::test
