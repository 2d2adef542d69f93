// SPDX-License-Identifier: GPL-3.0-or-later
// The keys screen: the play actions with the key bound to each, named as the player's layout
// names it. A click on an action waits for its key; "Par défaut" brings back W, X, P, F2, F3
// and the arrows. Reached from the options screen; Back returns there.

#include <array>

#include "platform/text/Translate.h"
#include "screens/Form.h"
#include "screens/ScreenTable.h"
#include "screens/Screens.h"
#include "screens/TextButton.h"
#include "shell/SheetMap.h"
#include "shell/Zone.h"

namespace tw::screens {

namespace {

namespace color = platform::color;
using shell::Action;

constexpr std::array<const char*, shell::kActions> kActionLabels = {
    N_("Monter"),
    N_("Descendre"),
    N_("Aller à gauche"),
    N_("Aller à droite"),
    N_("Tirer"),
    N_("Lâcher une bombe"),
    N_("Pause"),
    N_("Sauvegarder la partie"),
    N_("Abandonner la partie"),
};

constexpr int kFirstRowY = 80, kRowHeight = 20;
constexpr int kLabelX = 200, kKeyX = 400;
constexpr shell::Zone kDefaultsZone{630, 755, 80, 103};

constexpr shell::Zone RowZone(int row) {
  return {kLabelX - 10, 600, kFirstRowY + row * kRowHeight, kFirstRowY + row * kRowHeight + 17};
}

}  // namespace

void KeysFrame(Form& f) {
  f.Cx.BlitKey(shell::sheet::kMenuPicture, 0, 0);
  DrawMenuHighlights(f, true);

  auto canvas = f.Cx.TextCanvas();
  canvas.SetFont("Times", 30, platform::FontStyle::Bold, color::White);
  shell::TextCentred(canvas, 400, 7, _("Touches"));
  canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::Lime);
  shell::TextCentred(canvas, 400, 52, _("Cliquez sur une action, puis appuyez sur sa touche."));
  for (int row = 0; row < shell::kActions; ++row) {
    const auto action = static_cast<Action>(row);
    const int y = kFirstRowY + row * kRowHeight;
    const bool hovered = RowZone(row).Holds(f.G.MouseX, f.G.MouseY);
    canvas.SetFont("Times", 13, platform::FontStyle::Bold, hovered ? color::White : color::Lime);
    canvas.TextOut(kLabelX, y, _(kActionLabels[row]));
    if (f.AwaitedAction == action) {
      canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::Yellow);
      canvas.TextOut(kKeyX, y, _("Appuyez sur une touche…"));
    } else {
      canvas.SetFont("Times", 13, platform::FontStyle::Bold, color::White);
      canvas.TextOut(kKeyX, y, f.Cx.KeyLabel(action));
    }
  }
  DrawTextButton(f, kDefaultsZone, _("Par défaut"));
}

void KeysClick(Form& f) {
  const int x = f.G.MouseX, y = f.G.MouseY;
  for (int row = 0; row < shell::kActions; ++row) {
    if (!RowZone(row).Holds(x, y)) continue;
    const auto action = static_cast<Action>(row);
    // A second click on the waiting action stops the wait.
    f.AwaitedAction = f.AwaitedAction == action ? std::nullopt : std::optional(action);
  }
  if (kDefaultsZone.Holds(x, y)) {
    f.Cx.bindings = f.Cx.LayoutBindings();
    f.AwaitedAction.reset();
  }
}

std::vector<FocusTarget> KeysFocus(Form& f) {
  constexpr const char* kNames[] = {"moveUp", "moveDown", "moveLeft", "moveRight", "fire",
                                    "bomb",   "pause",    "save",     "abandon"};
  static_assert(std::size(kNames) == shell::kActions);
  std::vector<FocusTarget> targets;
  for (int row = 0; row < shell::kActions; ++row) {
    targets.push_back(AtCentre(kNames[row], RowZone(row)));
  }
  targets.push_back(AtCentre("defaults", kDefaultsZone));
  for (const FocusTarget& target : MenuButtonTargets(f)) targets.push_back(target);
  return targets;
}

void KeysBack(Form& f) {
  f.Cx.GoTo(game::gsOptions);
}

bool KeysScreenKey(Form& f, int place) {
  if (f.G.GameScreen != game::gsKeys || !f.AwaitedAction || !shell::Bindable(place)) return false;
  shell::Bind(f.Cx.bindings, *f.AwaitedAction, place);
  f.AwaitedAction.reset();
  return true;
}

}  // namespace tw::screens
