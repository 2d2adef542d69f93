// SPDX-License-Identifier: GPL-3.0-or-later
// One frame's commands from the keyboard, the pad and the joystick: the play actions with their
// edges from frame to frame, the keys the screens read and the joystick.

#include <gtest/gtest.h>

#include <functional>

#include "app/PadControls.h"
#include "platform/headless/Headless.h"
#include "platform/input/KeyPlaces.h"
#include "shell/Controller.h"

namespace tw::shell {
namespace {

using platform::PadAxis;
using platform::PadButton;
namespace vk = platform::vk;

// The keyboard and a pad in play with the keyboard's controls, read by one controller.
struct Rig {
  // The order of these members matters: members are initialised in the order they are declared,
  // and both the pad and the default bindings are built from the device, so it has to come first.
  platform::Headless device;
  app::PadControls pad{device};
  Controller controller;
  Bindings bindings = DefaultBindings(device);

  // Each rig starts with the pad following play with the keyboard's controls; the last step of the
  // edges test switches it to the joystick's.
  Rig() { pad.Follow(app::PadContext::PlayKeyboard); }

  // The events between two frames go through the pad's controls, as the program's loop takes
  // them; then the frame reads its commands.
  Commands Frame() {
    platform::Event event;
    while (pad.PollEvent(event)) {
    }
    return controller.Read(pad, device.Now(), bindings);
  }
};

struct Edges {
  bool held, pressed, released;
};

struct Step {
  const char* what;
  std::function<void(Rig&)> change;  // before the frame
  // What the frame after the change must report for Action::Fire and for Action::MoveLeft, each as
  // held, pressed, released.
  Edges fire, left;
};

void Expect(const Commands& in, Action action, const Edges& e, const char* what) {
  EXPECT_EQ(in[action].held, e.held) << what;
  EXPECT_EQ(in[action].pressed, e.pressed) << what;
  EXPECT_EQ(in[action].released, e.released) << what;
}

// One player's frames, in order: each sees the edges against the frame before it.
TEST(Controller, ActionsCarryTheirEdgesFromFrameToFrameWhateverDeviceHoldsThem) {
  // All steps share one rig, so keys and sticks stay as an earlier step left them and each
  // expected edge depends on the step before. Moving or inserting a step can change what the
  // following ones must expect.
  const Step kSteps[] = {
      {"nothing held", [](Rig&) {}, {0, 0, 0}, {0, 0, 0}},
      {"W goes down", [](Rig& r) { r.device.HoldKey('W'); }, {1, 1, 0}, {0, 0, 0}},
      {"W stays down", [](Rig&) {}, {1, 0, 0}, {0, 0, 0}},
      {"the pad's south joins W",
       [](Rig& r) { r.device.PressPad(PadButton::South, true); },
       {1, 0, 0},
       {0, 0, 0}},
      {"W comes up, south still holds fire",
       [](Rig& r) { r.device.ReleaseKey('W'); },
       {1, 0, 0},
       {0, 0, 0}},
      {"south comes up",
       [](Rig& r) { r.device.PressPad(PadButton::South, false); },
       {0, 0, 1},
       {0, 0, 0}},
      {"a release shows for one frame", [](Rig&) {}, {0, 0, 0}, {0, 0, 0}},
      {"the left stick past its dead zone, with the fire key",
       [](Rig& r) {
         // A negative value on this axis tilts left; -20000 is well over half of the way to the
         // end of a signed 16-bit axis.
         r.device.TiltPad(PadAxis::LeftX, -20000);
         r.device.HoldKey('W');
       },
       {1, 1, 0},
       {1, 1, 0}},
      {"the Left key takes over as the stick comes back",
       [](Rig& r) {
         // The key goes down before the stick returns and both happen ahead of one read, so the
         // action stays held with neither a press nor a release.
         r.device.HoldKey(vk::Left);
         r.device.TiltPad(PadAxis::LeftX, 0);
       },
       {1, 0, 0},
       {1, 0, 0}},
      {"both up",
       [](Rig& r) {
         r.device.ReleaseKey(vk::Left);
         r.device.ReleaseKey('W');
       },
       {0, 0, 1},
       {0, 0, 1}},
      {"a press and release between two frames is not seen",
       [](Rig& r) {
         // An action compares its held state at two reads, and W is up at both. The menu keys
         // differ: their press count does record such a quick tap.
         r.device.HoldKey('W');
         r.device.ReleaseKey('W');
       },
       {0, 0, 0},
       {0, 0, 0}},
      {"the d-pad's left is the Left key",
       [](Rig& r) { r.device.PressPad(PadButton::DpLeft, true); },
       {0, 0, 0},
       {1, 1, 0}},
      {"in play with the joystick the pad holds no arrow",
       [](Rig& r) { r.pad.Follow(app::PadContext::PlayJoystick); },
       {0, 0, 0},
       {0, 0, 1}},
  };
  Rig rig;
  for (const Step& step : kSteps) {
    step.change(rig);
    const Commands in = rig.Frame();
    Expect(in, Action::Fire, step.fire, step.what);
    Expect(in, Action::MoveLeft, step.left, step.what);
  }
}

TEST(Controller, ActionsFollowTheirBoundKeys) {
  Rig rig;
  // Binding Q replaces the default key, so W held alone must no longer fire.
  Bind(rig.bindings, Action::Fire, platform::place::Letter('Q'));
  rig.device.HoldKey('W');
  EXPECT_FALSE(rig.Frame().Held(Action::Fire));
  rig.device.HoldKey('Q');
  EXPECT_TRUE(rig.Frame()[Action::Fire].pressed);
}

TEST(Controller, MenuKeysCarryTheirPressesWhileHeld) {
  Rig rig;
  rig.device.HoldKey(vk::Return);
  rig.device.HoldKey('K');
  rig.device.HoldKey(vk::Numpad0 + 7);
  Commands in = rig.Frame();
  EXPECT_TRUE(in.KeyHeld(vk::Return));
  EXPECT_EQ(in.Key(vk::Return).presses, 1u);
  EXPECT_TRUE(in.KeyHeld('K'));
  EXPECT_TRUE(in.KeyHeld(vk::Numpad0 + 7));
  EXPECT_FALSE(in.KeyHeld(vk::Control));
  // The count carries on from the first frame: 1 press there plus this one makes 2, although the
  // key is held at both reads.
  rig.device.ReleaseKey(vk::Return);
  rig.device.HoldKey(vk::Return);
  EXPECT_EQ(rig.Frame().Key(vk::Return).presses, 2u) << "pressed again between two frames";
}

TEST(Controller, TheJoystickIsThePadsWhenOneIsConnected) {
  Rig rig;
  // Position x, position y, then the two buttons. 60000 does not fit a signed 16-bit value, so it
  // also checks that positions stay unsigned.
  rig.device.SetJoystick({100, 60000, true, false});
  Commands in = rig.Frame();
  EXPECT_EQ(in.joystick.x, 100);
  EXPECT_EQ(in.joystick.y, 60000);
  EXPECT_TRUE(in.joystick.button1);
  rig.device.PressPad(PadButton::East, true);
  // The pad's full right, 32767, must arrive as 65535, the far end of the joystick's range. The
  // device's own button 1 is still set, yet must vanish once the pad supplies the joystick.
  rig.device.TiltPad(PadAxis::LeftX, 32767);
  in = rig.Frame();
  EXPECT_EQ(in.joystick.x, 65535);
  EXPECT_FALSE(in.joystick.button1);
  EXPECT_TRUE(in.joystick.button2);
}

TEST(Controller, ThePadIsInUseFromItsPressToTheNextKeyPress) {
  Rig rig;
  rig.device.PressPad(PadButton::Start, true);
  EXPECT_TRUE(rig.Frame().padInUse);
  rig.device.HoldKey('P');
  EXPECT_FALSE(rig.Frame().padInUse);
}

}  // namespace
}  // namespace tw::shell
