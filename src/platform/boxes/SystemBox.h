// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system's own message box, for when the game's window cannot show one. On X11 the box is
// drawn by a process of its own; a signal that ends the game must end that process too, or the
// box would stay on screen after the game is gone.

#include <string>

namespace tw::platform {

// Shows the box until the player closes it, or until SIGTERM, SIGINT or SIGHUP arrives: then
// the box is closed and the signal is raised again once the box is gone, so it ends the game as
// it would have without the box. Only while the game has no window: the box's process must not
// share the window's display connection.
void ShowSystemBox(const std::string& caption, const std::string& text);

}  // namespace tw::platform
