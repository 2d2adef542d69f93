// SPDX-License-Identifier: GPL-3.0-or-later
// A slot the player edited by hand, played: the input is the slots file, slot 1 is started
// from the slots screen, and a few hundred frames of play follow with the same fire and
// movement every time. Whatever numbers the slot holds (the ends of the int range included),
// nothing may overflow, read outside a table or crash; the sanitizers see to it.

#include <filesystem>
#include <memory>

#include "Require.h"
#include "ScratchFile.h"
#include "app/AppShell.h"
#include "persist/Score.h"
#include "platform/headless/Headless.h"
#include "platform/text/Text.h"

namespace {

namespace vk = tw::platform::vk;

constexpr int kPlayFrames = 300;

// Which keys are held for each stretch of 20 frames: fire, bombs, the specials and every
// direction, so that shots, hits, pickups and deaths all happen.
constexpr int kSchedule[][3] = {
    {'W', vk::Right, 0}, {'W', vk::Up, 0},   {'X', vk::Down, 0},  {'W', 'X', vk::Left},
    {vk::Space, 'W', 0}, {'W', vk::Down, 0}, {'X', vk::Right, 0}, {vk::Space, vk::Up, 'W'},
};

void Hold(tw::platform::Headless& h, tw::app::AppShell& shell, const int (&keys)[3]) {
  for (int key : keys) {
    if (key != 0) h.HoldKey(key);
  }
  shell.PumpEvents();
}

void Release(tw::platform::Headless& h, const int (&keys)[3]) {
  for (int key : keys) {
    if (key != 0) h.ReleaseKey(key);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const tw::fuzz::ScratchFile scratch("Partie.txt");
  static const std::string userFolder =
      std::filesystem::path(scratch.Path()).parent_path().string() + "/";
  static tw::platform::Fonts fonts;
  scratch.Write(data, size);
  {
    // A fresh best-scores table each time: a game over may insert into it.
    tw::persist::Score(userFolder + "MeilleurScore.txt").ResetBestScores();
  }
  tw::platform::Headless h;
  tw::app::AppShell shell(h.platform(), fonts, TW_DATA_DIR "/", 1, userFolder);
  tw::fuzz::Require(shell.Start(), "the game starts");
  auto& g = shell.Form().G;
  g.GameScreen = tw::game::gsSlots;
  g.SlotIndex = 0;
  h.HoldKey(vk::Return);
  shell.PumpEvents();
  shell.Step();
  h.ReleaseKey(vk::Return);
  if (g.GameScreen != tw::game::gsBriefing) return 0;  // a column that is not a number
  shell.Step();
  // The briefing's wait is over at once: the frames go to play.
  g.BriefingTimer = static_cast<int64_t>(h.platform().clock.Now()) - 100000;
  for (int frame = 0; frame < kPlayFrames && !shell.Ended(); ++frame) {
    const auto& keys = kSchedule[(frame / 20) % std::size(kSchedule)];
    if (frame % 20 == 0) Hold(h, shell, keys);
    shell.Step();
    if (frame % 20 == 19) Release(h, keys);
  }
  return 0;
}
