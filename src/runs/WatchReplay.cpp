// SPDX-License-Identifier: GPL-3.0-or-later
#include "runs/WatchReplay.h"

#include "runs/RunViewer.h"

namespace tw::runs {

int WatchReplay(platform::Platform& device, platform::Fonts& fonts, const std::string& dataDir,
                const std::string& path, std::string_view gameVersion) {
  RunViewer viewer(device, fonts, dataDir, path, gameVersion, {});
  if (!viewer.Start()) return viewer.Status();
  // The viewer alone has the window: its keys are all the steps hold.
  while (!viewer.Over()) {
    shell::Commands step;
    platform::Event event;
    while (device.input.PollEvent(event)) {
      if (event.kind == platform::Event::Quit) return 0;
      if (event.kind == platform::Event::KeyPress) {
        step.events.push_back({.kind = shell::InputEvent::KeyPress, .key = event.key});
      } else if (event.kind == platform::Event::PadDown && event.key >= 0 &&
                 event.key < platform::kPadButtons) {
        viewer.PadPressed(static_cast<platform::PadButton>(event.key));
      }
    }
    viewer.Step(step);
  }
  return viewer.Status();
}

}  // namespace tw::runs
