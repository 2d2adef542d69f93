// SPDX-License-Identifier: GPL-3.0-or-later
// The viewer of a recorded run tells where the run is, its speed and its pause, and names its
// keys once at the start.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>

#include "platform/headless/Headless.h"
#include "platform/text/Text.h"
#include "runs/ViewerCaption.h"
#include "runs/WatchReplay.h"
#include "timed_hands.h"

namespace tw::runs {
namespace {

TEST(ViewerCaption, RunClockIsMinutesAndSeconds) {
  const std::pair<uint32_t, const char*> cases[] = {
      {0, "0:00"}, {59, "0:00"}, {60, "0:01"}, {61 * 60, "1:01"}, {600 * 60 + 59, "10:00"}};
  for (const auto& [frames, text] : cases) EXPECT_EQ(RunClock(frames), text) << frames;
}

// A frame whose every pixel differs from the next frame's, the rows under the band among them.
platform::Surface Noise(uint32_t seed) {
  platform::Surface frame(platform::kScreenWidth, platform::kScreenHeight);
  for (uint8_t& pixel : frame.pixels) {
    seed = seed * 1664525u + 1013904223u;
    pixel = static_cast<uint8_t>(seed >> 24);
  }
  return frame;
}

// Greys, darkest first, or lightest first: the band's black and white are other indices.
platform::PaletteEntries Greys(bool lightestFirst) {
  platform::PaletteEntries palette{};
  for (int i = 0; i < 256; ++i) {
    const auto level = static_cast<uint8_t>(lightestFirst ? 255 - i : i);
    palette[i] = {level, level, level, 0};
  }
  return palette;
}

TEST(ViewerCaption, AFrameShownWithItsBandIsTheFrameWithTheCaptionDrawnOverIt) {
  // Each step shows a new frame (or the last one again) under a caption changed or not.
  struct Step {
    const char* what;
    bool again;
    uint32_t frame;
    int speed;
    bool paused, showKeys, lightestFirst;
  };
  const Step steps[] = {
      {"the first frame", false, 0, 1, false, true, false},
      {"the same second", false, 30, 1, false, true, false},
      {"the next second", false, 60, 1, false, true, false},
      {"paused", true, 60, 1, true, true, false},
      {"on again", false, 61, 1, false, true, false},
      {"faster", false, 62, 2, false, true, false},
      {"other colours", false, 63, 2, false, true, true},
      {"the keys gone", false, 64, 2, false, false, true},
      {"past the end", false, 2000, 2, false, false, true},
  };
  for (const char* about : {"", "Partie de Zoé : 1200 points"}) {
    platform::Fonts fonts;
    CaptionedFrame captioned;
    ViewerCaption caption{.frames = 1078, .title = "Démonstration", .about = about};
    platform::Surface last;
    platform::PaletteEntries palette{};
    for (size_t k = 0; k < std::size(steps); ++k) {
      const Step& step = steps[k];
      caption.frame = step.frame;
      caption.speed = step.speed;
      caption.paused = step.paused;
      caption.showKeys = step.showKeys;
      if (step.again) {
        ASSERT_TRUE(captioned.ShowAgain(fonts, caption));
      } else {
        last = Noise(static_cast<uint32_t>(k));
        palette = Greys(step.lightestFirst);
        captioned.Show(last, palette, fonts, caption);
      }
      platform::Surface expected = last;
      DrawViewerCaption(expected, palette, fonts, caption);
      EXPECT_TRUE(captioned.Picture().pixels == expected.pixels) << step.what << ", " << about;
      EXPECT_EQ(captioned.Palette(), palette) << step.what;
    }
  }
}

TEST(ViewerCaption, NothingIsShownAgainBeforeAFrame) {
  platform::Fonts fonts;
  CaptionedFrame captioned;
  EXPECT_FALSE(captioned.ShowAgain(fonts, ViewerCaption{}));
}

TEST(ViewerCaption, TheViewerTellsTimeSpeedPauseAndItsKeys) {
  platform::Headless device;
  namespace vk = platform::vk;
  // x2 after a second, paused at 8 s for a second, on at 9 s, the end at 15 s of the clock.
  const auto press = [&device](int key) { return [&device, key] { device.HoldKey(key); }; };
  test::TimedHands keys(device, {{1000, press(vk::Right)},
                                 {8000, press(vk::Space)},
                                 {9000, press(vk::Space)},
                                 {15000, press(vk::Escape)}});
  platform::Platform watched{device, device, keys, device, device};
  platform::Fonts fonts;
  std::vector<platform::DrawnText> drawn;
  fonts.RecordDrawnTexts(&drawn);
  EXPECT_EQ(WatchReplay(watched, fonts, TW_BUILD_DIR "/data/",
                        TW_SOURCE_DIR "/tests/replays/resume.twr", "0.1.0"),
            0)
      << (device.messageBoxes.empty() ? "" : device.messageBoxes.front().text);
  fonts.RecordDrawnTexts(nullptr);
  const auto saw = [&drawn](const std::string& text) {
    return std::any_of(drawn.begin(), drawn.end(),
                       [&text](const platform::DrawnText& d) { return d.text == text; });
  };
  // resume.twr lasts 1078 frames: 0:17.
  EXPECT_TRUE(saw("0:00 / 0:17"));
  EXPECT_TRUE(saw("0:01 / 0:17   x2"));
  EXPECT_TRUE(saw("|| Pause"));
  const std::string keysLine =
      "Espace : pause   Droite : plus vite   Gauche : moins vite   Échap : fin";
  EXPECT_TRUE(saw(keysLine));
  // The keys' line goes after its first seconds of run; the pause mark only while paused.
  std::vector<std::string> states;
  bool keysLate = false;
  for (size_t k = 0; k < drawn.size(); ++k) {
    const std::string& t = drawn[k].text;
    if (t.find(" / 0:17") == std::string::npos) continue;
    states.push_back(t);
    const bool late = t.rfind("0:05", 0) == 0 || t.rfind("0:1", 0) == 0;
    if (late && k + 1 < drawn.size() && drawn[k + 1].text == keysLine) keysLate = true;
  }
  EXPECT_FALSE(keysLate);
  ASSERT_FALSE(states.empty());
  EXPECT_EQ(states.back().find("x2"), states.back().size() - 2) << states.back();
  EXPECT_TRUE(saw("0:" + std::string(states.back().substr(2, 2)) + " / 0:17   x2"));
}

}  // namespace
}  // namespace tw::runs
