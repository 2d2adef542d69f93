// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The real game's back end: one SDL2 window scaled with letterboxing, the game's own mixer on
// SDL's audio device for sound, SDL events and game controllers for input. main.cpp builds one and
// hands out platform(). Each job lives in its own file: SdlScreen.cpp, SdlAudio.cpp, SdlInput.cpp,
// SdlKeys.cpp, SdlJoystick.cpp, and Sdl.cpp for start-up, clock and dialogs.

#include <array>
#include <bitset>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Platform.h"
#include "platform/scaling/FrameScaler.h"
#include "platform/scaling/Scaling.h"
#include "platform/sdl/SdlSounds.h"
#include "platform/video/ShownFrame.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
union SDL_Event;

namespace tw::platform {

// The pure translations from SDL's values to the game's, free of SDL state so that tests can
// check them without a display.
namespace sdl {
// The Windows virtual-key code of an SDL key (keycode and scancode), 0 for a key the game has
// no name for. Letters follow the user's layout, as Windows does; keypad digits do not depend
// on Num Lock.
int VirtualKeyOf(int32_t keycode, int32_t scancode);
// An SDL axis (-32768..32767) as the 0..65535 reading of joyGetPos; a held d-pad direction
// pushes the axis to its end.
uint16_t AxisPosition(int16_t axis, bool padLow = false, bool padHigh = false);
}  // namespace sdl

class Sdl final : public Screen, public Audio, public Input, public Clock, public Dialogs {
 public:
  Sdl() : platform_{*this, *this, *this, *this, *this} {}
  ~Sdl() override;
  Sdl(const Sdl&) = delete;
  Sdl& operator=(const Sdl&) = delete;
  Platform& platform() { return platform_; }
  // The window's mode: the one it opens in, then the one Alt+Enter left (kept after Close).
  void SetFullscreen(bool fullscreen) { fullscreen_ = fullscreen; }
  bool Fullscreen() const { return fullscreen_; }
  // The window's icon, a BMP; none when it cannot be read.
  void SetIconFile(std::string path) { iconFile_ = std::move(path); }

  // Screen
  bool Open() override;
  bool IsOpen() const override { return window_ != nullptr; }
  std::string OpenFailure() const override { return openFailure_; }
  void Present(const Surface& frame, const PaletteEntries& colors) override;
  void Repaint(const PaletteEntries& colors) override;
  void SetPointer(Pointer pointer) override;
  // Whether SDL shows the pointer over the window now (for the tests).
  bool PointerShown() const;
  void MovePointer(int x, int y) override;
  void ToggleFullscreen() override;
  // How the frame is enlarged to the window or the screen (sharp until told otherwise).
  void SetScaling(Scaling scaling);
  void TakeFocus() override;
  void Close() override;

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
  int SFXMasterVolume() const override { return effectsVolume_; }
  int Volume(int channel) const override;
  bool DeviceOpen() const override { return audioOpen_; }
  void Shutdown() override;
  // The loudness the mixer gives a channel now, 0..255 (0 while the device is closed).
  int MixerVolume(int channel) const;
  // Whether a sound plays on an effects channel, once it is decoded (for the tests).
  bool Playable(SoundHandle sound) { return sounds_.Whole(sound) != nullptr; }
  // What the sounds decoded so far take (for the tests).
  size_t DecodedSoundBytes() { return sounds_.DecodedBytes(); }

  // Input
  bool KeyDown(int virtualKey) override;
  uint32_t KeyPresses(int virtualKey) override;
  JoyReading ReadJoystick() override;
  PadReading ReadPad() override;
  int PlaceOf(int virtualKey) override;
  std::string KeyName(int place) override;
  bool PollEvent(Event& event) override;
  bool WaitEvent(Event& event) override;

  // Clock
  uint32_t Now() override;
  void Sleep(uint32_t ms) override;

  // Dialogs
  void MessageBox(std::string_view caption, std::string_view text) override;

 private:
  using TimePoint = std::chrono::steady_clock::time_point;

  // Initialises the SDL subsystems not yet started by this object; false when SDL refuses.
  bool startSubsystems(uint32_t flags);

  // Screen helpers (SdlScreen.cpp)
  struct FramePoint {
    int x, y;
  };
  // The window, shown and ready for frames; false when it cannot be made (SDL's error says why).
  bool openWindow();
  // Makes the window (with its renderer unless it draws on the window's own pixels); on
  // failure the handles made so far are left for Close.
  bool openWindow(bool software);
  // Lays the letterbox and the scaling out for an output of this size; true when it changed.
  bool fitOutput(int width, int height);
  // The textures the renderer shows, made again for a new size or after the device lost them.
  bool createTexture();
  // The game's own box over the last frame, until the player closes it (SdlMessageBox.cpp).
  void showBoxInWindow(const std::string& caption, const std::string& text);
  // Writes the shown frame into the letterbox of the window or into the texture, scaled unless
  // the renderer scales it.
  bool upload();
  void draw(void* pixels, int pitch);
  void show();
  // Draws everything again, bars included (the window was uncovered or resized).
  void refresh();
  // The frame pixel under a point of the window.
  FramePoint framePoint(int x, int y) const;
  void waitForTick();
  void setVsync(bool on);
  void checkVsyncHolds(TimePoint presented);

  // Audio helpers (SdlAudio.cpp)
  void applyVolume(int channel);
  // Starts the stream put off until its file came or the player could hear it, once either
  // is so (each frame).
  void startLaterStream();
  // The audio device's callback: the next `bytes` of output, mixed.
  static void mixAudio(void* sdl, uint8_t* stream, int bytes);

  // Input helpers (SdlInput.cpp, SdlJoystick.cpp)
  bool translate(const SDL_Event& sdlEvent, Event& event);
  bool translateKey(const SDL_Event& sdlEvent, Event& event);
  bool translatePadButton(const SDL_Event& sdlEvent, Event& event);
  bool startPad();
  void openPad();
  void closePad();

  Platform platform_;
  uint32_t subsystems_ = 0;

  // Screen
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  // The pixels a renderer shows: the letterbox's, or the frame's where the renderer scales.
  SDL_Texture* texture_ = nullptr;
  // The frame enlarged by a whole factor, when the renderer scales it in two steps.
  SDL_Texture* enlarged_ = nullptr;
  bool onWindowSurface_ = false;  // drawn straight on the window's pixels, without a renderer
  // Handed to the window in its 8-bit form, with its colours (PalettedOutput.h).
  bool palettedOutput_ = false;
  // The renderer runs on a graphics processor and scales the frame itself, in these steps.
  bool gpuScales_ = false;
  GpuSteps gpuSteps_{};
  bool fullscreen_ = true;
  std::string openFailure_;
  std::string iconFile_;
  // Hidden over the black start, until the first screen shows it.
  Pointer pointer_ = Pointer::Hidden;
  ShownFrame shown_{kScreenWidth, kScreenHeight};
  Scaling scaling_ = Scaling::Sharp;
  FrameScaler scaler_;
  Rect box_{};  // where the frame shows, in output pixels
  int outputWidth_ = 0, outputHeight_ = 0;
  bool barsDirty_ = true;     // the whole output is to be painted and shown, bars included
  bool vsyncWanted_ = false;  // the display runs at 60 Hz and vsync still paces it
  bool vsyncOn_ = false;
  int quickPresents_ = 0;  // vsync presents in a row that returned too early
  TimePoint nextTick_{};
  TimePoint lastPresent_{};

  // Audio
  bool audioOpen_ = false;
  uint32_t audioDevice_ = 0;
  int channels_ = 0;
  SdlSounds sounds_;
  ChannelMixer mixer_;         // read by the device's thread: changed under its lock
  Mp3Music* music_ = nullptr;  // the stream last started on the music channel
  // A stream asked for while its file was still coming and nothing could be heard.
  int laterChannel_ = -1;
  SoundHandle laterStream_ = 0;
  std::vector<int> channelVolumes_;  // as the game set them, 0..255
  int effectsVolume_ = 255;

  // Input
  std::array<uint8_t, 512> heldKeys_{};     // by SDL scancode: the virtual key it went down as
  std::bitset<512> heldPlaces_;             // by SDL scancode: held, virtual key or not
  std::array<uint32_t, 256> keyPresses_{};  // by virtual key
  std::optional<Event> pending_;
  int mouseX_ = -1, mouseY_ = -1;
  // Where MovePointer last put the pointer, until the motion it causes comes back.
  std::optional<std::pair<int, int>> warpedTo_;
  int32_t pad_ = -1;  // SDL instance id of joystick 1, -1 when none is open
  bool padIsController_ = false;
};

}  // namespace tw::platform
