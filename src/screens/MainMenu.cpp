// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/MenuButtons.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "shell/SheetMap.h"

namespace tw::screens {

namespace {

namespace sheet = shell::sheet;

constexpr Highlight kHighlights[] = {kPlayHighlight, kHelpHighlight, kBackHighlight};

}  // namespace

void DrawMenuHighlights(Form& f, bool oneLower) {
  for (size_t i = 0; i < std::size(kHighlights); ++i) {
    const Highlight& h = kHighlights[i];
    if (!h.zone.Holds(f.G.MouseX, f.G.MouseY)) continue;
    const int lower = oneLower && i < 2 ? 1 : 0;
    f.Cx.BlitKey(h.source, h.x, h.y + lower);
  }
}

void DrawMenuBackdrop(Form& f, bool oneLower) {
  f.Cx.BlitKey(sheet::kMenuPicture, 0, 0);
  DrawMenuHighlights(f, oneLower);
}

void MainMenuFrame(Form& f) {
  auto& g = f.G;
  f.Cx.SetPointer(platform::Pointer::Arrow);
  f.Cx.BlitKey(sheet::kMenuPicture, 0, 0);
  if (!g.QuitConfirm) f.Cx.BlitKey(sheet::kTitle, 84, 42);
  f.Cx.BlitKey(sheet::kSidePicture, 575, 60);
  DrawMenuHighlights(f);
  f.G.Keys.PlayerName += f.Cx.ReadTypedKey(f.G.Keys);

  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 13, platform::FontStyle::Bold, platform::color::Silver);
  canvas.TextOut(350, 42, f.G.Keys.PlayerName);
  if (g.QuitConfirm) {
    canvas.SetFont("Times", 15, platform::FontStyle::Bold, platform::color::Lime);
    canvas.TextOut(200, 125, _("Etes vous sûr de vouloir quitter ?"));
    canvas.TextOut(255, 155, _("OUI"));
    canvas.TextOut(335, 155, _("NON"));
  }
  g.GameInProgress = false;
}

void MainMenuClick(Form& f) {
  auto& g = f.G;
  const int x = g.MouseX, y = g.MouseY;
  if (kCreditsZone.Holds(x, y)) f.Cx.GoTo(game::gsCredits);
  if (kNonZone.Holds(x, y)) g.QuitConfirm = false;
  if (kOuiZone.Holds(x, y) && g.QuitConfirm) f.Cx.Quit();
}

void MainMenuBack(Form& f) {
  f.G.QuitConfirm = true;
}

void BackToMainMenu(Form& f) {
  f.Cx.GoTo(game::gsMainMenu);
}

}  // namespace tw::screens
