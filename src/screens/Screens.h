// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame routine of every screen and the click blocks that belong to them. The form's
// DrawFrame calls the frame of the current screen; FormClick calls the blocks in its order.

namespace tw::screens {

class TMainForm;

void MainMenuFrame(TMainForm& f);
void PlayScreenFrame(TMainForm& f);
void BriefingFrame(TMainForm& f);
void GameOverFrame(TMainForm& f);
void CreditsFrame(TMainForm& f);
void HelpFrame(TMainForm& f);
void BestScoresFrame(TMainForm& f);
void OptionsFrame(TMainForm& f);
void ShopFrame(TMainForm& f);
void SlotsFrame(TMainForm& f);

// The highlights of Play, Help and Back under the mouse; `oneLower` draws the Play and Help
// highlights one pixel lower (the options screen).
void DrawMenuHighlights(TMainForm& f, bool oneLower = false);
// The backdrop of the menu screens: the menu picture, then the highlights.
void DrawMenuBackdrop(TMainForm& f, bool oneLower = false);

void WeaponsPanelClick(TMainForm& f);
void OptionsClick(TMainForm& f);
void ShopClick(TMainForm& f);
void SlotsListClick(TMainForm& f);
void HelpPageClick(TMainForm& f);

}  // namespace tw::screens
