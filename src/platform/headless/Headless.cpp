// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/Headless.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "platform/audio/Mixing.h"
#include "platform/files/RegularFile.h"
#include "platform/files/Utf8Path.h"
#include "platform/input/KeyPlaces.h"

namespace tw::platform {

void Headless::HoldKey(int virtualKey) {
  // A key already held cannot go down again.
  if (held_.insert(virtualKey).second) ++presses_[virtualKey];
  events_.push_back(Event{Event::KeyPress, virtualKey, 0, 0, UsPlaceOf(virtualKey)});
}

bool Headless::KeyDown(int virtualKey) {
  if (virtualKey < vk::kPlaceCodes) return held_.count(virtualKey) != 0;
  return std::any_of(held_.begin(), held_.end(), [virtualKey](int held) {
    const int place = UsPlaceOf(held);
    return place != 0 && vk::Place(place) == virtualKey;
  });
}

int Headless::PlaceOf(int virtualKey) {
  return UsPlaceOf(virtualKey);
}

std::string Headless::KeyName(int place) {
  return UsKeyName(place);
}

void Headless::ReleaseKey(int virtualKey) {
  held_.erase(virtualKey);
}

uint32_t Headless::KeyPresses(int virtualKey) {
  const auto found = presses_.find(virtualKey);
  return found == presses_.end() ? 0 : found->second;
}

void Headless::MoveMouse(int x, int y) {
  events_.push_back(Event{Event::MouseMove, 0, x, y});
}

void Headless::ClickMouse() {
  events_.push_back(Event{Event::Click});
}

void Headless::PressPad(PadButton button, bool down) {
  pad_.connected = true;
  bool& held = pad_.held[static_cast<int>(button)];
  if (held == down) return;
  held = down;
  events_.push_back(Event{down ? Event::PadDown : Event::PadUp, static_cast<int>(button)});
}

void Headless::TiltPad(PadAxis axis, int16_t value) {
  pad_.connected = true;
  pad_.axes[static_cast<int>(axis)] = value;
}

bool Headless::Open() {
  open_ = displayAvailable;
  return open_;
}

void Headless::Present(const Surface& frame, const PaletteEntries& colors) {
  // 1000/60 ms a frame, kept exact over time.
  frameRemainder_ += 1000000;
  micros_ += frameRemainder_ / 60;
  frameRemainder_ %= 60;
  shown_ = frame;
  colors_ = colors;
  ++presents_;
}

void Headless::Init(int mixRate, int channels) {
  logSound("Init " + std::to_string(mixRate) + " " + std::to_string(channels));
}

SoundHandle Headless::LoadSample(const std::string& path) {
  // The same refusals as the real back end: anything but a regular file, or one too large.
  int error = 0;
  const int fd = OpenRegularFile(path, kLargestSoundFile, error);
  if (fd < 0) return 0;
  ::close(fd);
  sounds_.push_back(Utf8Of(PathOf(path).filename()));
  return static_cast<SoundHandle>(sounds_.size() - 1);
}

SoundHandle Headless::OpenStream(const std::string& path) {
  return LoadSample(path);
}

const std::string& Headless::SoundName(SoundHandle handle) const {
  if (handle <= 0 || handle >= static_cast<int>(sounds_.size())) return sounds_[0];
  return sounds_[handle];
}

void Headless::PlaySound(SoundHandle sample) {
  if (sample) logSound("PlaySound " + SoundName(sample));
}

void Headless::logSound(std::string line) {
  // A long run (hours of paused frames stop a channel each frame) keeps the recent calls only.
  if (audioLog.size() >= kKeptSoundCalls) {
    audioLog.erase(audioLog.begin(), audioLog.begin() + kKeptSoundCalls / 2);
  }
  audioLog.push_back(std::move(line));
}

void Headless::StopSound(int channel) {
  logSound("StopSound " + std::to_string(channel));
}

void Headless::StreamPlay(int channel, SoundHandle stream) {
  if (!stream) return;
  if (channel >= 0 && channel < static_cast<int>(streamOn_.size())) streamOn_[channel] = stream;
  logSound("StreamPlay " + std::to_string(channel) + " " + SoundName(stream));
}

void Headless::StreamStop(SoundHandle stream) {
  if (!stream) return;
  std::replace(streamOn_.begin(), streamOn_.end(), stream, SoundHandle{0});
  logSound("StreamStop " + SoundName(stream));
}

bool Headless::StreamPlaying(SoundHandle stream) const {
  return stream && std::find(streamOn_.begin(), streamOn_.end(), stream) != streamOn_.end();
}

SoundHandle Headless::StreamOn(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(streamOn_.size())) return 0;
  return streamOn_[channel];
}

int Headless::StreamVolumeHeard(int channel) const {
  if (!StreamOn(channel)) return 0;
  return HeardVolume(channel, channelVolume[channel], sfxVolume);
}

int Headless::Volume(int channel) const {
  if (channel < 0 || channel >= static_cast<int>(channelVolume.size())) return 255;
  return channelVolume[channel];
}

void Headless::SetVolume(int channel, int volume) {
  if (channel >= 0 && channel < static_cast<int>(channelVolume.size())) {
    channelVolume[channel] = volume;
  }
  logSound("SetVolume " + std::to_string(channel) + " " + std::to_string(volume));
}

void Headless::SetSFXMasterVolume(int volume) {
  sfxVolume = volume;
  logSound("SetSFXMasterVolume " + std::to_string(volume));
}

bool Headless::PollEvent(Event& event) {
  if (events_.empty()) return false;
  event = events_.front();
  events_.pop_front();
  return true;
}

bool Headless::WaitEvent(Event& event) {
  if (PollEvent(event)) return true;
  // Nobody else can produce an event meanwhile: a frame's time passes and nothing comes.
  Sleep(16);
  return false;
}

void Headless::MessageBox(std::string_view caption, std::string_view text) {
  messageBoxes.push_back({std::string(caption), std::string(text), open_});
}

}  // namespace tw::platform
