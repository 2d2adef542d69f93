// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The back end without a window: a virtual clock that advances 1000/60 ms per presented frame
// and by every Sleep, input given by the caller, sound calls and message boxes kept in logs.
// Tests and the simulator run the real game on it, deterministically and at full speed.

#include <array>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace tw::platform {

class Headless final : public Screen, public Audio, public Input, public Clock, public Dialogs {
 public:
  Headless() : platform_{*this, *this, *this, *this, *this} {}
  Platform& platform() { return platform_; }

  // What the test or the simulator does.
  bool displayAvailable = true;
  void HoldKey(int virtualKey);  // also delivers a key press, as the keyboard would
  void ReleaseKey(int virtualKey);
  void MoveMouse(int x, int y);
  void ClickMouse();
  void SetJoystick(const JoyReading& reading) { joystick_ = reading; }
  // The gamepad is connected from its first button or axis on.
  void PressPad(PadButton button, bool down);
  void TiltPad(PadAxis axis, int16_t value);
  void Post(const Event& event) { events_.push_back(event); }

  // What the game did.
  std::vector<std::string> audioLog;  // one line per sound call
  struct Box {
    std::string caption, text;
    bool inWindow = false;  // drawn in the game's window, which was open
  };
  std::vector<Box> messageBoxes;
  const Surface& LastFrame() const { return shown_; }
  const PaletteEntries& LastColors() const { return colors_; }
  int Presents() const { return presents_; }
  Pointer pointer = Pointer::Arrow;
  // The volumes in force, as the game set them (the library's default is full).
  int sfxVolume = 255;
  bool noSoundDevice = false;  // a machine without a sound device
  std::array<int, 33> channelVolume = filledVolumes();
  // What a channel sounds at, by the real mixer's rule; 0 while no stream plays there.
  int StreamVolumeHeard(int channel) const;

  // Screen
  bool Open() override;
  bool IsOpen() const override { return open_; }
  std::string OpenFailure() const override { return "aucun écran"; }
  void Present(const Surface& frame, const PaletteEntries& colors) override;
  void Repaint(const PaletteEntries& colors) override { colors_ = colors; }
  void SetPointer(Pointer p) override { pointer = p; }
  void MovePointer(int, int) override {}
  void ToggleFullscreen() override {}
  void TakeFocus() override {}
  void Close() override { open_ = false; }

  // Audio
  void Init(int mixRate, int channels) override;
  SoundHandle LoadSample(const std::string& path) override;
  SoundHandle OpenStream(const std::string& path) override;
  void PlaySound(SoundHandle sample) override;
  void StopSound(int channel) override;
  void StreamPlay(int channel, SoundHandle stream) override;
  void StreamStop(SoundHandle stream) override;
  void SetVolume(int channel, int volume) override;
  void SetSFXMasterVolume(int volume) override;
  int SFXMasterVolume() const override { return sfxVolume; }
  int Volume(int channel) const override;
  bool DeviceOpen() const override { return !noSoundDevice; }
  void Shutdown() override { audioLog.push_back("Shutdown"); }
  // The names of the sounds that loaded, by handle (handle 0 is "nothing").
  const std::string& SoundName(SoundHandle handle) const;
  // The streams now sounding, by handle, and the one on a channel (0 for none).
  bool StreamPlaying(SoundHandle stream) const;
  SoundHandle StreamOn(int channel) const;

  // Input
  // A key held by its virtual-key code is at its place on a US keyboard.
  bool KeyDown(int virtualKey) override;
  uint32_t KeyPresses(int virtualKey) override;
  JoyReading ReadJoystick() override { return joystick_; }
  PadReading ReadPad() override { return pad_; }
  int PlaceOf(int virtualKey) override;
  std::string KeyName(int place) override;
  bool PollEvent(Event& event) override;
  bool WaitEvent(Event& event) override;

  // Clock
  uint32_t Now() override { return static_cast<uint32_t>(micros_ / 1000); }
  void Sleep(uint32_t ms) override { micros_ += static_cast<uint64_t>(ms) * 1000; }
  uint64_t Micros() const { return micros_; }

  // Dialogs
  void MessageBox(std::string_view caption, std::string_view text) override;

 private:
  static std::array<int, 33> filledVolumes() {
    std::array<int, 33> volumes;
    volumes.fill(255);
    return volumes;
  }

  Platform platform_;
  bool open_ = false;
  Surface shown_;
  PaletteEntries colors_{};
  int presents_ = 0;
  uint64_t micros_ = 0;
  uint64_t frameRemainder_ = 0;
  std::set<int> held_;
  std::map<int, uint32_t> presses_;
  std::deque<Event> events_;
  JoyReading joystick_;
  PadReading pad_;
  std::vector<std::string> sounds_{""};
  std::array<SoundHandle, 33> streamOn_{};  // by channel: the stream sounding there
};

}  // namespace tw::platform
