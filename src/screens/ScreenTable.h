// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every screen once: its value of GameScreen, its name for the simulator, its frame, whether
// the menu buttons (Play, Options, Help, best scores, slots) answer there, and whether the
// frame paints the whole picture itself.

#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "screens/Screens.h"

namespace tw::screens {

struct ScreenRow {
  game::TGameScreen id;
  const char* name;
  void (*frame)(Form&);
  bool menuButtons;
  // The frame sets every pixel itself, so the back buffer is not cleared before it.
  bool paintsWholeFrame = false;
};

inline constexpr std::array<ScreenRow, game::kScreenCount> kScreenTable{{
    {game::gsMainMenu, "gsMainMenu", MainMenuFrame, true},
    {game::gsPlay, "gsPlay", PlayScreenFrame, false, true},
    {game::gsBriefing, "gsBriefing", BriefingFrame, false},
    {game::gsGameOver, "gsGameOver", GameOverFrame, false},
    {game::gsCredits, "gsCredits", CreditsFrame, true},
    {game::gsHelp, "gsHelp", HelpFrame, true},
    {game::gsBestScores, "gsBestScores", BestScoresFrame, true},
    {game::gsOptions, "gsOptions", OptionsFrame, true},
    {game::gsShop, "gsShop", ShopFrame, false},
    {game::gsSlots, "gsSlots", SlotsFrame, true},
    {game::gsKeys, "gsKeys", KeysFrame, true},
}};

constexpr bool RowsInEnumOrder() {
  for (size_t i = 0; i < kScreenTable.size(); ++i) {
    if (kScreenTable[i].id != i || kScreenTable[i].name == nullptr) return false;
  }
  return true;
}
static_assert(RowsInEnumOrder(), "the screen table lists every screen once, in the enum's order");

// The row of a GameScreen value; null for a value no screen has (the simulator may set any).
constexpr const ScreenRow* FindScreen(uint8_t id) {
  return id < kScreenTable.size() ? &kScreenTable[id] : nullptr;
}

}  // namespace tw::screens
