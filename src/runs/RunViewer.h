// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A recorded run shown in the window as it was played, one of the loop's steps at a time: Space
// pauses, Right plays faster (x2, x4, x8), Left slower, Escape ends it (on a pad: start, the
// d-pad's right and left, east). The run plays in a folder of its own: no slot, score or
// setting of the player's changes.

#include <memory>
#include <string>
#include <string_view>

#include "app/SteppedView.h"
#include "platform/Platform.h"
#include "platform/text/Text.h"
#include "runs/ReplayFile.h"
#include "runs/ViewerCaption.h"

namespace tw::runs {

struct ViewerOptions {
  // A demo: ended by any key, click or pad button (and nothing else done with it), never a box.
  bool demo = false;
  // The game's own window, which stays open after the run; the run is not heard, so that the
  // game's own music plays on under it.
  bool inGame = false;
  std::string title;  // what the run is shown as ("Démonstration"), in the band's middle
  std::string about;  // a line over the band: whose run it is, its score, how to leave
};

class SpeedScreen;
class Silence;
class ReplayRun;

class RunViewer final : public app::SteppedView {
 public:
  RunViewer(platform::Platform& device, platform::Fonts& fonts, std::string dataDir,
            std::string path, std::string_view gameVersion, ViewerOptions options);
  ~RunViewer() override;

  // Reads the run and installs its start; false when it cannot play, said in a box (but for a
  // demo, which says nothing).
  bool Start();
  // 0 while playing, when watched to its end or stopped; 1 when it could not be read or no
  // longer matches the game.
  int Status() const { return status_; }

  void Step(const shell::Commands& step) override;
  void PadPressed(platform::PadButton button) override;
  bool Over() const override { return over_; }
  app::ViewState State() const override;

 private:
  void key(int virtualKey);
  void playFrame();
  // Ends the view with the player's message about the run (none for a demo).
  void fail(const std::string& problem);

  platform::Platform& device_;
  platform::Fonts& fonts_;
  std::string dataDir_, path_;
  std::string gameVersion_;
  ViewerOptions options_;
  ReplayRead read_;
  std::unique_ptr<SpeedScreen> screen_;
  std::unique_ptr<Silence> silence_;
  std::unique_ptr<platform::Platform> shown_;
  std::unique_ptr<ReplayRun> run_;
  bool paused_ = false;
  bool over_ = false;
  int status_ = 0;
};

// A run of the player's watched in the game's window (a best score's), with the line that
// says whose it is; none when it cannot play, which a box says.
std::unique_ptr<app::SteppedView> WatchInGame(platform::Platform& device, platform::Fonts& fonts,
                                              const std::string& dataDir, const std::string& path,
                                              const std::string& about,
                                              std::string_view gameVersion);

}  // namespace tw::runs
