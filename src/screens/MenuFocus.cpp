// SPDX-License-Identifier: GPL-3.0-or-later
// The focus's buttons on the menu picture, and the lists of the screens that have no others.

#include <cstring>

#include "screens/Focus.h"
#include "screens/Form.h"
#include "screens/MenuButtons.h"
#include "screens/ScreenTable.h"

namespace tw::screens {

namespace {

// The buttons as the menu picture paints them (each inside its click zone, whose centre
// belongs to it alone): the focus rings them there.
constexpr FocusTarget kSlotsButton = AtCentre("slots", {4, 161, 316, 383});
constexpr FocusTarget kPlayButton = AtCentre("play", {408, 478, 299, 343});
constexpr FocusTarget kHelpButton = AtCentre("help", {711, 780, 302, 350});
constexpr FocusTarget kBackButton = AtCentre("back", {648, 705, 334, 457});
constexpr FocusTarget kBestScoresButton = AtCentre("bestScores", {8, 201, 408, 473});
constexpr FocusTarget kOptionsButton = AtCentre("options", {330, 619, 418, 479});
// The plaque of the picture beside the title.
constexpr FocusTarget kCreditsButton = AtCentre("credits", {641, 724, 126, 181});
constexpr FocusTarget kQuitYes = AtCentre("yes", kOuiZone);
constexpr FocusTarget kQuitNo = AtCentre("no", kNonZone);

}  // namespace

std::vector<FocusTarget> MenuButtonTargets(const Form& f) {
  const ScreenRow* row = FindScreen(f.G.GameScreen);
  std::vector<FocusTarget> targets;
  if (!row || row->menuButtons == MenuButtons::None) return targets;
  const auto add = [&](const FocusTarget& target, game::TGameScreen opens) {
    if (opens != f.G.GameScreen) targets.push_back(target);
  };
  add(kSlotsButton, game::gsSlots);
  // Play starts a game everywhere; the slots screen takes it itself to start its slot.
  add(kPlayButton, game::gsPlay);
  add(kHelpButton, game::gsHelp);
  if (row->back) targets.push_back(kBackButton);
  add(kBestScoresButton, game::gsBestScores);
  add(kOptionsButton, game::gsOptions);
  return targets;
}

std::vector<FocusTarget> MainMenuFocus(Form& f) {
  std::vector<FocusTarget> targets;
  // The quit question's answers come first, "no" before all.
  if (f.G.QuitConfirm) targets = {kQuitNo, kQuitYes};
  targets.push_back(kPlayButton);
  targets.push_back(kCreditsButton);
  for (const FocusTarget& target : MenuButtonTargets(f)) {
    if (std::strcmp(target.name, kPlayButton.name) != 0) targets.push_back(target);
  }
  return targets;
}

std::vector<FocusTarget> MenuScreenFocus(Form& f) {
  return MenuButtonTargets(f);
}

}  // namespace tw::screens
