// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menus without a mouse: a focus that the arrows move from button to button of the screen
// showing, and that Enter presses as a click on the button would. It stays hidden until an
// arrow shows it, and a mouse move hides it again. Each screen lists its buttons (its row of the
// screen table names the list); the first is where the focus shows first.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "shell/Zone.h"

namespace tw::screens {

struct Form;

struct FocusTarget {
  const char* name;  // the same button keeps its name while the list changes around it
  shell::Zone ring;  // where the focus is drawn: the button as the picture shows it
  int x = 0, y = 0;  // where a press clicks
  // Enter there is the screen's own (the slots' row, which it starts or saves): the focus
  // leaves it to the screen.
  bool pressedByScreen = false;
};

// A target whose ring is also where it takes its click: pressed at the ring's centre.
constexpr FocusTarget AtCentre(const char* name, const shell::Zone& zone) {
  return {name, zone, (zone.xMin + zone.xMax) / 2, (zone.yMin + zone.yMax) / 2};
}

struct MenuFocus {
  bool shown = false;
  uint8_t screen = UINT8_MAX;  // the screen the focus was last on
  const char* on = nullptr;    // the name of the target it is on
  bool pressing = false;       // pressed since the last frame
};

enum class FocusMove : uint8_t { Up, Down, Left, Right };

// The target reached from `from` one step towards `move`: among those whose press point lies
// that way, no farther across than along (rings that face each other are not apart at all),
// the nearest, the distance across counting four times. `from` itself when none lies that way:
// the focus stops at the edges.
size_t FocusStep(const std::vector<FocusTarget>& targets, size_t from, FocusMove move);

// The current screen's targets, in its own order; none on a screen without buttons.
std::vector<FocusTarget> FocusTargets(Form& f);

// The menu buttons a screen shows, in reading order, with its Back button when it has one;
// without the button of the screen itself, and without Play where the screen takes it.
std::vector<FocusTarget> MenuButtonTargets(const Form& f);

// What a key asks of the form: a click at (x, y) when `press`.
struct FocusKeyResult {
  bool press = false;
  int x = 0, y = 0;
  const char* first = nullptr;  // the screen's first button before the press
};
// The arrows show the focus, then move it; Enter presses the focused button while it shows
// (and stays down until the next frame: see HoldBackPressingEnter).
// Keys a screen reads itself are left to it: the slots screen's Up and Down (which choose the
// row, where its own Enter starts or saves) and anything while the shop takes a code.
FocusKeyResult TakeFocusKey(Form& f, int virtualKey);

// After a press: a press that opened another screen shows the focus on its first button, and
// so does one that gave its own screen another first button (the quit question's "no").
void FollowPress(Form& f, const FocusKeyResult& press);
// Before the frame after a press: the Enter that pressed is still down, and the screen then
// showing (the one it opened, or the same when the press failed) takes it as up until it is
// pressed again, as after a question's answer.
void HoldBackPressingEnter(Form& f);
// A mouse move: the pointer is back, the focus goes.
void HideFocus(Form& f);
// Whether the focus shows on the current screen.
bool FocusShown(const Form& f);
// The focus ring over the frame, while it shows.
void DrawFocus(Form& f);

}  // namespace tw::screens
