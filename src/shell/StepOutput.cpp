// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/StepOutput.h"

#include <algorithm>

namespace tw::shell {

namespace {

// Turns the requests a step has gathered into calls on the platform, and tells which volume they
// leave in force. Deliver draws the picture first, then MakeRequests visits the requests in order
// with a Maker, which has one overload for each kind. The volume questions read the same list
// without changing it, so they must be put before delivery: afterwards the list is empty and they
// answer nullopt.
template <class Setting>
std::optional<int> LastVolume(const std::vector<Request>& requests) {
  // Searched from the back, because a later volume overrides an earlier one: after requests for 30
  // and then 80, this gives 80.
  const auto last = std::find_if(requests.rbegin(), requests.rend(), [](const Request& r) {
    return std::holds_alternative<Setting>(r);
  });
  if (last == requests.rend()) return std::nullopt;
  return std::get<Setting>(*last).volume;
}

// Calls the machine for one request.
struct Maker {
  platform::Platform& pf;
  const SoundTable& sounds;

  // std::visit needs an overload for every kind in Request, so a kind added there without one here
  // does not compile.
  void operator()(const PlaySample& r) { pf.audio.PlaySound(sounds.handles[r.sample]); }
  void operator()(const PlayStream& r) { pf.audio.StreamPlay(r.channel, sounds.handles[r.stream]); }
  void operator()(const StopStream& r) { pf.audio.StreamStop(sounds.handles[r.stream]); }
  void operator()(const SilenceChannel& r) { pf.audio.StopSound(r.channel); }
  void operator()(const SetEffectsVolume& r) { pf.audio.SetSFXMasterVolume(r.volume); }
  void operator()(const SetMusicVolume& r) { pf.audio.SetVolume(MusicChannel, r.volume); }
  void operator()(const ShowPointer& r) { pf.screen.SetPointer(r.pointer); }
  void operator()(const ShowMessage& r) { pf.dialogs.MessageBox(r.caption, r.text); }
  void operator()(const Wait& r) { pf.clock.Sleep(r.ms); }
};

}  // namespace

std::optional<int> StepOutput::EffectsVolumeAsked() const {
  return LastVolume<SetEffectsVolume>(requests);
}

std::optional<int> StepOutput::MusicVolumeAsked() const {
  return LastVolume<SetMusicVolume>(requests);
}

void MakeRequests(StepOutput& out, platform::Platform& pf, const SoundTable& sounds) {
  // Taken out first, so that a request that fails is not made again with the next step's.
  std::vector<Request> requests;
  requests.swap(out.requests);
  Maker maker{pf, sounds};
  // If a call throws, the requests after it are dropped too: they live only in this local list.
  for (const Request& request : requests) std::visit(maker, request);
  // Handed back empty, its room serves the next step.
  requests.clear();
  out.requests.swap(requests);
}

void Deliver(StepOutput& out, platform::Platform& pf, DisplayObjects& dd, platform::Fonts& fonts,
             const SoundTable& sounds) {
  Render(out.picture, dd, fonts);
  // Forgotten before the requests are made, so that one that throws cannot leave this picture to
  // be drawn again with the next.
  out.picture.Forget();
  MakeRequests(out, pf, sounds);
}

}  // namespace tw::shell
