// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a step of the game gives back besides its new state: the picture to draw, in the order
// they were asked the sounds to play, the pointer to show, the message boxes and the waits, and
// the screen that comes next. The rules and the screens only fill it; the shell makes it come true.

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/Platform.h"
#include "shell/Audio.h"
#include "shell/DisplayList.h"

namespace tw::shell {

struct PlaySample {
  Sound sample;
};
struct PlayStream {
  int channel;
  Sound stream;
};
struct StopStream {
  Sound stream;
};
struct SilenceChannel {
  int channel;
};
struct SetEffectsVolume {
  int volume;
};
struct SetMusicVolume {
  int volume;
};
struct ShowPointer {
  platform::Pointer pointer;
};
struct ShowMessage {
  std::string caption, text;
};
// The whole program stands still for `ms`: nothing is drawn, read or played meanwhile.
struct Wait {
  uint32_t ms;
};

using Request = std::variant<PlaySample, PlayStream, StopStream, SilenceChannel, SetEffectsVolume,
                             SetMusicVolume, ShowPointer, ShowMessage, Wait>;

struct StepOutput {
  DisplayList picture;
  std::vector<Request> requests;
  // The screen the next steps show, when the step moves to another (the last asked wins).
  // Delivering leaves it: the program's top takes it once the step is over.
  std::optional<uint8_t> nextScreen;
  // The player chose to quit: the program's top fades to black and ends once the step is over.
  bool quit = false;

  template <class Kind>
  void Ask(Kind request) {
    requests.emplace_back(std::move(request));
  }
  // The volume the requests leave in force, if they set one.
  std::optional<int> EffectsVolumeAsked() const;
  std::optional<int> MusicVolumeAsked() const;
};

// Makes the requests in the order asked, then forgets them.
void MakeRequests(StepOutput& out, platform::Platform& pf, const SoundTable& sounds);

// Renders the picture onto the back buffer, then makes the requests; the output is empty after.
void Deliver(StepOutput& out, platform::Platform& pf, DisplayObjects& dd, platform::Fonts& fonts,
             const SoundTable& sounds);

}  // namespace tw::shell
