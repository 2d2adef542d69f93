// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ways the system asks the game to end, made to reach it as SDL's quit event, so that it
// ends as if its window were closed and keeps the run's choices.

namespace tw::platform {

// Once SDL's events are started.
void PassEndingRequestsOn();

}  // namespace tw::platform
