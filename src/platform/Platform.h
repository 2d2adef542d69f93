// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Everything the game asks of the machine. Two back ends implement it: SDL for the real game
// and a headless one (virtual clock, scripted input, logged sound) for tests and the simulator.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/video/Surface.h"

namespace tw::platform {

// --- Display: an 800 x 600 8-bit flip chain with a 256-entry palette -------------------------

enum class Pointer { Arrow, Hidden };

// The game's frame, whatever the window's size.
constexpr int kScreenWidth = 800, kScreenHeight = 600;

class Screen {
 public:
  virtual ~Screen() = default;
  // Opens the 800 x 600 display; false when it cannot be had.
  virtual bool Open() = 0;
  virtual bool IsOpen() const = 0;
  // Why the last Open failed, in the system's words.
  virtual std::string OpenFailure() const = 0;
  // Shows `frame` through `colors`. Waits for the next 1/60 s tick first, so frames are paced
  // at 60 Hz whatever the monitor does.
  virtual void Present(const Surface& frame, const PaletteEntries& colors) = 0;
  // Shows the last presented frame again, with new colours, without waiting (palette fades).
  virtual void Repaint(const PaletteEntries& colors) = 0;
  virtual void SetPointer(Pointer pointer) = 0;
  // Puts the shown pointer at frame pixel (x, y), for a pointer moved by other means than the
  // mouse (a gamepad's stick).
  virtual void MovePointer(int x, int y) = 0;
  virtual void ToggleFullscreen() = 0;
  // Asks for the keyboard focus, which nothing else gives back without a window manager.
  virtual void TakeFocus() = 0;
  virtual void Close() = 0;
};

// --- Sound: samples on free channels, streams on fixed channels ------------------------------

using SoundHandle = int;  // 0: nothing loaded (a missing file stays silent)

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void Init(int mixRate, int channels) = 0;
  virtual SoundHandle LoadSample(const std::string& path) = 0;
  virtual SoundHandle OpenStream(const std::string& path) = 0;  // loops while it plays
  virtual void PlaySound(SoundHandle sample) = 0;               // any free channel but a stream's
  virtual void StopSound(int channel) = 0;
  virtual void StreamPlay(int channel, SoundHandle stream) = 0;
  virtual void StreamStop(SoundHandle stream) = 0;
  virtual void SetVolume(int channel, int volume) = 0;  // 0..255
  virtual void SetSFXMasterVolume(int volume) = 0;      // 0..255
  // The volumes in force, as last set: full (255) until then.
  virtual int SFXMasterVolume() const = 0;
  virtual int Volume(int channel) const = 0;
  // False when no sound device could be opened: nothing is heard, the volumes are kept all the
  // same.
  virtual bool DeviceOpen() const = 0;
  virtual void Shutdown() = 0;
};

// --- Input ----------------------------------------------------------------------------------

// Virtual-key codes keep their Windows values.
namespace vk {
constexpr int Back = 8, Return = 13, Control = 17, Escape = 27, Space = 32;
constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
constexpr int Numpad0 = 96;  // Numpad0 .. Numpad0 + 9
constexpr int F2 = 113, F3 = 114;
// The keys of the letter grid that the pad types with while a screen takes text: codes that
// Windows leaves unassigned, so no keyboard sends them; the pad's controls press them.
constexpr int GridLeft = 0x88, GridRight = 0x89, GridUp = 0x8A, GridDown = 0x8B, GridPick = 0x8C;
constexpr std::array<int, 5> kGridKeys = {GridLeft, GridRight, GridUp, GridDown, GridPick};
constexpr int Letter(char upper) {
  return upper;
}  // 'A'..'Z' = 65..90
// The key at a place on the keyboard (platform/KeyPlaces.h), whatever the layout prints on it:
// KeyDown answers for these codes too.
constexpr int kPlaceCodes = 0x10000;
constexpr int Place(int place) {
  return kPlaceCodes + place;
}
}  // namespace vk

struct JoyReading {
  uint16_t x = 0, y = 0;  // 0..65535
  bool button1 = false, button2 = false;
  bool operator==(const JoyReading&) const = default;
};

// A key as one frame saw it: held or not, and how many times it had gone down by then.
struct KeyReading {
  bool held = false;
  uint32_t presses = 0;
  bool operator==(const KeyReading&) const = default;
};
// By virtual-key code.
using KeyReadings = std::array<KeyReading, 256>;

// A gamepad as SDL's game-controller database names its parts.
enum class PadButton {
  South,
  East,
  West,
  North,
  Start,
  Back,
  LeftShoulder,
  RightShoulder,
  DpUp,
  DpDown,
  DpLeft,
  DpRight
};
constexpr int kPadButtons = 12;
enum class PadAxis { LeftX, LeftY, RightX, RightY };
constexpr int kPadAxes = 4;

struct PadReading {
  bool connected = false;
  // The pad is what the player uses: the last key or button pressed was the pad's (set by the
  // game's pad controls, which see both).
  bool inUse = false;
  std::array<bool, kPadButtons> held{};
  std::array<int16_t, kPadAxes> axes{};  // -32768..32767
  bool Held(PadButton b) const { return held[static_cast<int>(b)]; }
  int16_t Axis(PadAxis a) const { return axes[static_cast<int>(a)]; }
};

struct Event {
  enum Kind {
    KeyPress,
    MouseMove,
    Click,
    FocusLost,
    FocusGained,
    SurfacesLost,
    Quit,
    PadDown,
    PadUp
  } kind;
  int key = 0;       // KeyPress: the virtual-key code (0 for a key that has none); PadDown,
                     // PadUp: the PadButton
  int x = 0, y = 0;  // MouseMove: window pixels of the 800 x 600 frame
  int place = 0;     // KeyPress: the key's place on the keyboard; 0 when it has none
};

class Input {
 public:
  virtual ~Input() = default;
  // Polled key state: true while the key is held at the moment of the call.
  virtual bool KeyDown(int virtualKey) = 0;
  // How many times the key has gone down since the start (auto-repeat not counted): tells a
  // key held all along from one released and pressed again between two polls.
  virtual uint32_t KeyPresses(int virtualKey) = 0;
  virtual JoyReading ReadJoystick() = 0;
  // The first gamepad as a game controller; not connected when there is none.
  virtual PadReading ReadPad() = 0;
  // Where the key a virtual-key code names lies in the player's layout (the letters move with
  // it); 0 for none.
  virtual int PlaceOf(int virtualKey) = 0;
  // The name the player's layout gives the key at a place (AZERTY: "Z" where US has W).
  virtual std::string KeyName(int place) = 0;
  virtual bool PollEvent(Event& event) = 0;
  // Waits for an event while the window has no focus; false when none came.
  virtual bool WaitEvent(Event& event) = 0;
};

// --- Clock and dialogs ----------------------------------------------------------------------

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t Now() = 0;  // milliseconds, wraps like timeGetTime
  virtual void Sleep(uint32_t ms) = 0;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  virtual void MessageBox(std::string_view caption, std::string_view text) = 0;
};

// One back end's set of services. The game reaches the machine only through these.
struct Platform {
  Screen& screen;
  Audio& audio;
  Input& input;
  Clock& clock;
  Dialogs& dialogs;
};

}  // namespace tw::platform
