// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame routine of every screen and the click blocks that belong to them. The form's
// DrawFrame calls the frame of the current screen; FormClick calls the blocks in its order.

namespace tw::screens {

struct Form;

void MainMenuFrame(Form& f);
void PlayScreenFrame(Form& f);
void BriefingFrame(Form& f);
void GameOverFrame(Form& f);
void CreditsFrame(Form& f);
void HelpFrame(Form& f);
void BestScoresFrame(Form& f);
void OptionsFrame(Form& f);
void ShopFrame(Form& f);
void SlotsFrame(Form& f);
void KeysFrame(Form& f);

// The highlights of Play, Help and Back under the mouse; `oneLower` draws the Play and Help
// highlights one pixel lower (the options screen).
void DrawMenuHighlights(Form& f, bool oneLower = false);
// The backdrop of the menu screens: the menu picture, then the highlights.
void DrawMenuBackdrop(Form& f, bool oneLower = false);

void WeaponsPanelClick(Form& f);
void OptionsClick(Form& f);
void ShopClick(Form& f);
void SlotsListClick(Form& f);
void HelpPageClick(Form& f);
void KeysClick(Form& f);
// A key pressed on the keys screen: it is bound to the action that awaits one.
void KeysScreenKey(Form& f, int place);

}  // namespace tw::screens
