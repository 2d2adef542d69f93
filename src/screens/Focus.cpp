// SPDX-License-Identifier: GPL-3.0-or-later
#include "screens/Focus.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

#include "screens/Form.h"
#include "screens/ScreenTable.h"

namespace tw::screens {

namespace {

namespace vk = platform::vk;

// Where the focus sits on the screen showing: its target's place in the list, or the first
// target when it was on none of them (another screen, or a button that went away).
size_t FocusIndex(const Form& f, const std::vector<FocusTarget>& targets) {
  if (f.Focus.screen != f.G.GameScreen || !f.Focus.on) return 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    if (std::strcmp(targets[i].name, f.Focus.on) == 0) return i;
  }
  return 0;
}

void FocusOn(Form& f, const FocusTarget& target) {
  f.Focus = {true, f.G.GameScreen, target.name};
}

std::optional<FocusMove> ArrowOf(int virtualKey) {
  switch (virtualKey) {
    case vk::Up:
      return FocusMove::Up;
    case vk::Down:
      return FocusMove::Down;
    case vk::Left:
      return FocusMove::Left;
    case vk::Right:
      return FocusMove::Right;
    default:
      return std::nullopt;
  }
}

// The slots screen's Up and Down choose its row themselves (its first target): there Left and
// Right walk the list in its order.
bool ArrowsChooseRows(const Form& f) {
  return f.G.GameScreen == game::gsSlots;
}

}  // namespace

size_t FocusStep(const std::vector<FocusTarget>& targets, size_t from, FocusMove move) {
  const FocusTarget& here = targets[from];
  const bool vertical = move == FocusMove::Up || move == FocusMove::Down;
  const bool backwards = move == FocusMove::Up || move == FocusMove::Left;
  size_t best = from;
  long bestScore = 0;
  for (size_t i = 0; i < targets.size(); ++i) {
    const FocusTarget& there = targets[i];
    long along = vertical ? there.y - here.y : there.x - here.x;
    if (backwards) along = -along;
    const long across = std::labs(vertical ? there.x - here.x : there.y - here.y);
    // How far apart the two rings stand across the move; none when they face each other.
    const long gap =
        vertical
            ? std::max({0, there.ring.xMin - here.ring.xMax, here.ring.xMin - there.ring.xMax})
            : std::max({0, there.ring.yMin - here.ring.yMax, here.ring.yMin - there.ring.yMax});
    if (along <= 0 || gap > along) continue;
    const long score = along + 4 * across;
    if (best == from || score < bestScore) best = i, bestScore = score;
  }
  return best;
}

std::vector<FocusTarget> FocusTargets(Form& f) {
  const ScreenRow* row = FindScreen(f.G.GameScreen);
  if (!row || !row->focus) return {};
  return row->focus(f);
}

FocusKeyResult TakeFocusKey(Form& f, int virtualKey) {
  const std::vector<FocusTarget> targets = FocusTargets(f);
  if (targets.empty() || f.G.Keys.CodeEntryActive) return {};
  const bool shown = FocusShown(f);
  const size_t at = FocusIndex(f, targets);
  if (virtualKey == vk::Return) {
    if (!shown || targets[at].pressedByScreen) return {};
    f.Focus.pressing = true;
    return {true, targets[at].x, targets[at].y, targets.front().name};
  }
  const std::optional<FocusMove> move = ArrowOf(virtualKey);
  if (!move) return {};
  if (!shown) {
    // The first arrow only shows it.
    FocusOn(f, targets[at]);
  } else if (!ArrowsChooseRows(f)) {
    FocusOn(f, targets[FocusStep(targets, at, *move)]);
  } else if (*move == FocusMove::Left) {
    FocusOn(f, targets[at > 0 ? at - 1 : at]);
  } else if (*move == FocusMove::Right) {
    FocusOn(f, targets[at + 1 < targets.size() ? at + 1 : at]);
  }
  // There Up and Down go to the screen, which moves the row the focus rings.
  if (ArrowsChooseRows(f) && (*move == FocusMove::Up || *move == FocusMove::Down)) {
    FocusOn(f, targets.front());
  }
  return {};
}

void FollowPress(Form& f, const FocusKeyResult& press) {
  if (f.Focus.screen == f.G.GameScreen) {
    const std::vector<FocusTarget> targets = FocusTargets(f);
    if (targets.empty() || std::strcmp(targets.front().name, press.first) == 0) return;
  }
  // Still shown, on the first button.
  f.Focus = {true, f.G.GameScreen, nullptr, f.Focus.pressing};
}

void HoldBackPressingEnter(Form& f) {
  if (!std::exchange(f.Focus.pressing, false)) return;
  f.Asking.pressesAtAnswer[vk::Return] = f.Cx.in.Key(vk::Return).presses;
}

void HideFocus(Form& f) {
  f.Focus.shown = false;
}

bool FocusShown(const Form& f) {
  return f.Focus.shown && f.Focus.screen == f.G.GameScreen;
}

void DrawFocus(Form& f) {
  if (!FocusShown(f)) return;
  const std::vector<FocusTarget> targets = FocusTargets(f);
  if (targets.empty()) return;
  const shell::Zone& z = targets[FocusIndex(f, targets)].ring;
  // Two white frames just outside the button, as its lettering turns white under the pointer.
  for (int grow = 1; grow <= 2; ++grow) {
    f.Cx.OutlineRect({z.xMin - grow, z.yMin - grow, z.xMax + 1 + grow, z.yMax + 1 + grow},
                     platform::color::White);
  }
}

}  // namespace tw::screens
