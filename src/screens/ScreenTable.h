// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every screen once: its value of GameScreen, its name for the simulator, its frame, its click,
// its way back, whether the menu buttons (Play, Options, Help, best scores, slots) answer
// there, and whether the frame paints the whole picture itself. The form runs a screen only
// through its row; each screen's own file defines the routines its row names, declared here.

#include <array>
#include <cstdint>

#include "game/GameState.h"
#include "screens/Focus.h"

namespace tw::screens {

struct Form;

void MainMenuFrame(Form& f);
// Credits, and the quit question's yes and no.
void MainMenuClick(Form& f);
// Back on the main menu asks whether to quit.
void MainMenuBack(Form& f);
void PlayScreenFrame(Form& f);
void WeaponsPanelClick(Form& f);
void BriefingFrame(Form& f);
void GameOverFrame(Form& f);
void GameOverClick(Form& f);
void CreditsFrame(Form& f);
void HelpFrame(Form& f);
void HelpPageClick(Form& f);
void BestScoresFrame(Form& f);
// The reset button asks first (screens/Question).
void BestScoresClick(Form& f);
void OptionsFrame(Form& f);
void OptionsClick(Form& f);
void ShopFrame(Form& f);
void ShopClick(Form& f);
void SlotsFrame(Form& f);
// The reset button asks first; a row selects its slot; the menu's Play starts or resumes it.
void SlotsClick(Form& f);
// Back to the running game, or to the main menu when none runs.
void SlotsBack(Form& f);
void KeysFrame(Form& f);
void KeysClick(Form& f);
// Back to the options.
void KeysBack(Form& f);
// The buttons the focus goes through on each screen (screens/Focus).
std::vector<FocusTarget> MainMenuFocus(Form& f);
std::vector<FocusTarget> MenuScreenFocus(Form& f);
std::vector<FocusTarget> HelpFocus(Form& f);
std::vector<FocusTarget> BestScoresFocus(Form& f);
std::vector<FocusTarget> OptionsFocus(Form& f);
std::vector<FocusTarget> ShopFocus(Form& f);
std::vector<FocusTarget> SlotsFocus(Form& f);
std::vector<FocusTarget> KeysFocus(Form& f);
// Back from a menu screen to the main menu (defined with the main menu).
void BackToMainMenu(Form& f);

// Which of the menu buttons answer a click on a screen.
enum class MenuButtons : uint8_t {
  None,
  All,
  AllButPlay,  // the screen's own click takes Play (the slots screen starts its slot)
};

struct ScreenRow {
  game::TGameScreen id;
  const char* name;
  void (*frame)(Form&);
  // After the menu buttons and the way back, the screen's own click zones; none when the
  // screen takes no click.
  void (*click)(Form&) = nullptr;
  // What the Back button does there; none on a screen without it.
  void (*back)(Form&) = nullptr;
  MenuButtons menuButtons = MenuButtons::None;
  // The buttons the arrows go through; none on a screen without buttons.
  std::vector<FocusTarget> (*focus)(Form&) = nullptr;
  // The frame sets every pixel itself, so the back buffer is not cleared before it.
  bool paintsWholeFrame = false;
};

inline constexpr std::array<ScreenRow, game::kScreenCount> kScreenTable{{
    {.id = game::gsMainMenu,
     .name = "gsMainMenu",
     .frame = MainMenuFrame,
     .click = MainMenuClick,
     .back = MainMenuBack,
     .menuButtons = MenuButtons::All,
     .focus = MainMenuFocus},
    {.id = game::gsPlay,
     .name = "gsPlay",
     .frame = PlayScreenFrame,
     .click = WeaponsPanelClick,
     .paintsWholeFrame = true},
    {.id = game::gsBriefing, .name = "gsBriefing", .frame = BriefingFrame},
    {.id = game::gsGameOver, .name = "gsGameOver", .frame = GameOverFrame, .click = GameOverClick},
    {.id = game::gsCredits,
     .name = "gsCredits",
     .frame = CreditsFrame,
     .back = BackToMainMenu,
     .menuButtons = MenuButtons::All,
     .focus = MenuScreenFocus},
    {.id = game::gsHelp,
     .name = "gsHelp",
     .frame = HelpFrame,
     .click = HelpPageClick,
     .back = BackToMainMenu,
     .menuButtons = MenuButtons::All,
     .focus = HelpFocus},
    {.id = game::gsBestScores,
     .name = "gsBestScores",
     .frame = BestScoresFrame,
     .click = BestScoresClick,
     .back = BackToMainMenu,
     .menuButtons = MenuButtons::All,
     .focus = BestScoresFocus},
    {.id = game::gsOptions,
     .name = "gsOptions",
     .frame = OptionsFrame,
     .click = OptionsClick,
     .back = BackToMainMenu,
     .menuButtons = MenuButtons::All,
     .focus = OptionsFocus},
    {.id = game::gsShop,
     .name = "gsShop",
     .frame = ShopFrame,
     .click = ShopClick,
     .focus = ShopFocus},
    {.id = game::gsSlots,
     .name = "gsSlots",
     .frame = SlotsFrame,
     .click = SlotsClick,
     .back = SlotsBack,
     .menuButtons = MenuButtons::AllButPlay,
     .focus = SlotsFocus},
    {.id = game::gsKeys,
     .name = "gsKeys",
     .frame = KeysFrame,
     .click = KeysClick,
     .back = KeysBack,
     .menuButtons = MenuButtons::All,
     .focus = KeysFocus},
}};

constexpr bool RowsInEnumOrder() {
  for (size_t i = 0; i < kScreenTable.size(); ++i) {
    // The frames are not compared with null here: under GCC's sanitizers a function's address
    // is no constant, and every screen's frame runs in the tests.
    if (kScreenTable[i].id != i || kScreenTable[i].name == nullptr) {
      return false;
    }
  }
  return true;
}
static_assert(RowsInEnumOrder(), "the screen table lists every screen once, in the enum's order");

// The row of a GameScreen value; null for a value no screen has (the simulator may set any).
constexpr const ScreenRow* FindScreen(uint8_t id) {
  return id < kScreenTable.size() ? &kScreenTable[id] : nullptr;
}

}  // namespace tw::screens
