// SPDX-License-Identifier: GPL-3.0-or-later
// The options screen and the help pages, driven by clicks.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "TestGame.h"
#include "screens/Notice.h"
#include "shell/SheetMap.h"

namespace tw::test {
namespace {

// One click on a fresh options screen, with the exact audio calls and the control choice it must
// leave.
struct OptionCase {
  int x, y;
  std::vector<std::string> audio;  // the volume calls; the test sound is checked apart
  // True where the click sets a non-zero effects volume, which plays the player's shot as a
  // sample; muting, music and control clicks stay silent.
  bool shotSound;
  bool keyboard;  // UseKeyboard afterwards (UseJoystick is its opposite)
};

void PlugPad(TestGame& game) {
  game.h.TiltPad(platform::PadAxis::LeftX, 0);
}

TEST(Options, ClicksSetVolumesAndControls) {
  const OptionCase cases[] = {
      {75, 153, {"SetSFXMasterVolume 0"}, false, true},
      {88, 153, {"SetSFXMasterVolume 0"}, false, true},
      {80, 180, {"SetSFXMasterVolume 85"}, true, true},
      {80, 226, {"SetSFXMasterVolume 255"}, true, true},
      {345, 153, {}, false, true},
      {346, 153, {"SetVolume 18 0"}, false, true},
      {357, 200, {"SetVolume 18 170"}, false, true},
      {415, 415, {"SetVolume 18 170"}, false, true},  // nothing drawn there
      {215, 429, {"SetVolume 18 85"}, false, true},
      {625, 193, {}, false, true},
      {626, 193, {}, false, false},
      {637, 206, {}, false, false},
  };
  for (const OptionCase& c : cases) {
    TestGame game;
    PlugPad(game);
    game.g().GameScreen = game::gsOptions;
    game.Frames(1);
    game.ClearAudioLog();
    game.ClickAt(c.x, c.y);
    std::vector<std::string> expected = c.audio;
    const int shot = game.f().Cx.sounds.handles[shell::SndPlayerShot];
    if (c.shotSound && shot) expected.push_back("PlaySound " + game.h.SoundName(shot));
    EXPECT_EQ(game.h.audioLog, expected) << c.x << "," << c.y;
    EXPECT_EQ(game.g().UseKeyboard, c.keyboard) << c.x << "," << c.y;
    EXPECT_NE(game.g().UseJoystick, c.keyboard) << c.x << "," << c.y;
    EXPECT_EQ(game.g().GameScreen, game::gsOptions);
  }
}

TEST(Options, KeyboardAgainClearsTheJoystick) {
  TestGame game;
  PlugPad(game);
  game.g().GameScreen = game::gsOptions;
  game.Frames(1);
  game.ClickAt(630, 200);
  game.ClickAt(630, 180);
  EXPECT_TRUE(game.g().UseKeyboard);
  EXPECT_FALSE(game.g().UseJoystick);
}

// Without a sound device the screen says so once, and the volumes still answer.
TEST(Options, WithoutSoundItSaysSoAndTheVolumesStillChange) {
  for (const bool device : {true, false}) {
    TestGame game;
    game.h.noSoundDevice = !device;
    game.g().GameScreen = game::gsOptions;
    std::vector<platform::DrawnText> drawn;
    game.fonts->RecordDrawnTexts(&drawn);
    game.Frames(1);
    game.fonts->RecordDrawnTexts(nullptr);
    EXPECT_EQ(std::count_if(drawn.begin(), drawn.end(),
                            [](const platform::DrawnText& t) {
                              return t.text == "Aucun son : pas de périphérique audio";
                            }),
              device ? 0 : 1);
    game.ClickAt(350, 180);
    EXPECT_EQ(game.h.channelVolume[shell::MusicChannel], 85) << device;
  }
}

// Without a pad "Manette" would leave the submarine dead: the screen says so, and picking it is
// refused with a sound; once a pad is plugged in it can be picked.
TEST(Options, TheJoystickNeedsAPad) {
  TestGame game;
  game.g().GameScreen = game::gsOptions;
  std::vector<platform::DrawnText> drawn;
  game.fonts->RecordDrawnTexts(&drawn);
  game.Frames(1);
  game.fonts->RecordDrawnTexts(nullptr);
  const auto said = [&] {
    return std::count_if(drawn.begin(), drawn.end(), [](const platform::DrawnText& t) {
      return t.text == "Aucune manette branchée";
    });
  };
  EXPECT_EQ(said(), 1);
  game.ClearAudioLog();
  game.ClickAt(630, 200);
  EXPECT_TRUE(game.g().UseKeyboard);
  EXPECT_FALSE(game.g().UseJoystick);
  EXPECT_EQ(screens::ToldNotice(game.f()), "Aucune manette branchée");
  const int refused = game.f().Cx.sounds.handles[shell::SndRefused];
  EXPECT_EQ(game.h.audioLog, std::vector<std::string>{"PlaySound " + game.h.SoundName(refused)});

  PlugPad(game);
  drawn.clear();
  game.fonts->RecordDrawnTexts(&drawn);
  game.Frames(1);
  game.fonts->RecordDrawnTexts(nullptr);
  EXPECT_EQ(said(), 0);
  game.ClickAt(630, 200);
  EXPECT_TRUE(game.g().UseJoystick);
}

// Whether every opaque pixel of the sheet picture `source` shows at (x, y) of the last frame.
bool Shows(TestGame& game, const platform::Rect& source, int x, int y) {
  // Sheet pixels of value 0 are transparent and skipped. The source's top left corner lands on (x,
  // y): with top 10 and y 153, sheet row 12 is compared with frame row 155. Bounds are not
  // checked, so the picture must fit inside the frame.
  const platform::Surface& sheet = game.f().Cx.dd.SpriteSurface;
  const platform::Surface& frame = game.h.LastFrame();
  for (int row = source.top; row < source.bottom; ++row) {
    for (int col = source.left; col < source.right; ++col) {
      const uint8_t pixel = sheet.Row(row)[col];
      if (pixel != 0 && frame.Row(y + row - source.top)[x + col - source.left] != pixel) {
        return false;
      }
    }
  }
  return true;
}

struct TickCase {
  const char* what;
  std::vector<std::pair<int, int>> clicks;
  int effectsStep, musicStep;  // 0 "Muet" .. 3 "Fort"
};

TEST(Options, TicksTheVolumesInForce) {
  const TickCase cases[] = {
      {"at start, the full volumes", {}, 3, 3},
      {"effects low", {{80, 180}}, 1, 3},
      {"effects muted, music medium", {{80, 160}, {350, 200}}, 0, 2},
      {"music low from the unlabelled zone, then effects medium", {{215, 429}, {80, 200}}, 2, 1},
      {"the left edge of the music buttons does nothing", {{345, 153}}, 3, 3},
      {"the controls leave the volumes alone", {{630, 200}, {630, 180}}, 3, 3},
  };
  // The tops of the four radio buttons, in step order. A click at y = 180 falls between 173 and
  // 193, so it ticks step 1, the volume 85 of the test above.
  const int ys[] = {153, 173, 193, 213};
  for (const TickCase& c : cases) {
    TestGame game;
    game.g().GameScreen = game::gsOptions;
    for (const auto& [x, y] : c.clicks) game.ClickAt(x, y);
    game.Frames(1);
    for (int step = 0; step < 4; ++step) {
      // The three other buttons must show as off, so a tick left behind by an earlier click fails
      // too.
      const auto effects = step == c.effectsStep ? shell::sheet::kRadioOn : shell::sheet::kRadioOff;
      const auto music = step == c.musicStep ? shell::sheet::kRadioOn : shell::sheet::kRadioOff;
      EXPECT_TRUE(Shows(game, effects, 75, ys[step])) << c.what << ": effects step " << step;
      EXPECT_TRUE(Shows(game, music, 345, ys[step])) << c.what << ": music step " << step;
    }
    // The keyboard stays ticked in every case, even the one that clicks the controls, since its
    // second click goes back to it.
    EXPECT_TRUE(Shows(game, shell::sheet::kRadioOn, 625, 173)) << c.what;
    EXPECT_TRUE(Shows(game, shell::sheet::kRadioOff, 625, 193)) << c.what;
  }
}

struct PageCase {
  const char* what;
  int startPage;
  std::vector<std::pair<int, int>> clicks;
  int pageAfterClicks;
  int pageAfterFrame;
};

TEST(Help, PageButtonsLiveWhetherDrawnOrNot) {
  // Previous from page 0 leaves -1 until a frame brings it back to 0, but nothing pulls 6 down. In
  // the last case one click acts twice: the help area sends page 3 to 0, then next makes it 1.
  const PageCase cases[] = {
      {"next", 0, {{700, 280}}, 1, 1},
      {"previous on page 0: -1 for a moment", 0, {{600, 280}}, -1, 0},
      {"bounds inclusive", 2, {{598, 258}, {684, 303}}, 0, 0},
      {"between the buttons", 2, {{685, 280}, {686, 280}}, 2, 2},
      {"above the buttons", 2, {{700, 257}}, 2, 2},
      {"past the closing page", 3, {{773, 280}, {773, 280}, {773, 280}}, 6, 6},
      {"help area first, then next page", 3, {{720, 300}}, 1, 1},
  };
  for (const PageCase& c : cases) {
    TestGame game;
    game.g().GameScreen = game::gsHelp;
    game.g().HelpPage = c.startPage;
    game.Frames(1);
    for (const auto& [x, y] : c.clicks) game.ClickAt(x, y);
    // Read before any frame runs, as drawing is what corrects a page below 0.
    EXPECT_EQ(game.g().HelpPage, c.pageAfterClicks) << c.what;
    game.Frames(1);
    EXPECT_EQ(game.g().HelpPage, c.pageAfterFrame) << c.what;
    EXPECT_EQ(game.g().GameScreen, game::gsHelp) << c.what;
  }
}

TEST(Help, EveryPageAndTheCreditsDrawText) {
  TestGame game;
  game.g().GameScreen = game::gsHelp;
  std::vector<std::vector<uint8_t>> frames;
  for (int page = 0; page <= 5; ++page) {
    game.g().HelpPage = page;
    game.Frames(1);
    frames.push_back(game.h.LastFrame().pixels);
  }
  // The text itself is not read: each page up to 4 only has to differ from the one before it.
  for (int page = 1; page <= 4; ++page) EXPECT_NE(frames[page], frames[page - 1]) << page;
  EXPECT_EQ(frames[5], frames[4]) << "every page past 3 is the closing page";
  game.g().GameScreen = game::gsCredits;
  game.Frames(1);
  // The credits are compared with help page 0 alone.
  EXPECT_NE(game.h.LastFrame().pixels, frames[0]);
}

}  // namespace
}  // namespace tw::test
