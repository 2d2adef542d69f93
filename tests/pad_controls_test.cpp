// SPDX-License-Identifier: GPL-3.0-or-later
// The gamepad as keys, clicks, pointer and joystick.

#include <gtest/gtest.h>

#include <optional>

#include "app/PadControls.h"
#include "platform/headless/Headless.h"
#include "platform/input/KeyPlaces.h"

namespace tw::app {
namespace {

using platform::Event;
using platform::PadAxis;
using platform::PadButton;
namespace vk = platform::vk;

// A PadControls sits on a headless device, and the tests press buttons and tilt sticks on the
// device, then ask PadControls what the game would see. Its answers come as events from PollEvent,
// as held keys from KeyDown, as a joystick from ReadJoystick and as pointer steps from
// PointerShift. Follow tells it the context, which decides what a button or stick means; a new one
// behaves as in the menus until told otherwise. The device is declared before the pad because the
// pad is built from it.
struct Pad {
  platform::Headless device;
  PadControls pad{device};

  // What the form receives for one press of the button.
  std::optional<Event> Press(PadButton button) {
    // The button is left down, so a caller can go on to test the held key or its release.
    device.PressPad(button, true);
    Event event{};
    if (!pad.PollEvent(event)) return std::nullopt;
    return event;
  }
};

// A row without a kind expects no event at all; the key counts for key presses alone and is 0
// elsewhere.
struct ButtonCase {
  PadContext context;
  PadButton button;
  std::optional<Event::Kind> kind;
  int key;
};

class PadButtons : public testing::TestWithParam<ButtonCase> {};

TEST_P(PadButtons, BecomeTheKeyOrClickOfTheTable) {
  const ButtonCase& c = GetParam();
  Pad p;
  p.pad.Follow(c.context);
  const auto event = p.Press(c.button);
  // An assertion that stops the test, because the lines below read both optionals.
  ASSERT_EQ(event.has_value(), c.kind.has_value());
  if (!event) return;
  EXPECT_EQ(event->kind, *c.kind);
  if (event->kind == Event::KeyPress) {
    // A play button is its action's key, by its place; a menu button a fixed key.
    if (c.key >= vk::kPlaceCodes) {
      // Key codes from kPlaceCodes up stand for a place on the keyboard, so taking that base away
      // gives back the place the event carries.
      EXPECT_EQ(event->place, c.key - vk::kPlaceCodes);
    } else {
      EXPECT_EQ(event->key, c.key);
    }
    EXPECT_TRUE(p.pad.KeyDown(c.key)) << "held while the button is";
    // The release goes to the device, and KeyDown must follow it without another PollEvent.
    p.device.PressPad(c.button, false);
    EXPECT_FALSE(p.pad.KeyDown(c.key));
  }
}

constexpr auto kMenus = PadContext::Menus;
constexpr auto kFocus = PadContext::MenuFocus;
constexpr auto kKeys = PadContext::PlayKeyboard;
constexpr auto kJoy = PadContext::PlayJoystick;
constexpr auto kTyping = PadContext::Typing;
constexpr auto kGrid = PadContext::LetterGrid;
// The default keys of fire, bomb, pause and save, by their places.
constexpr int kW = vk::Place(platform::place::Letter('W'));
constexpr int kX = vk::Place(platform::place::Letter('X'));
constexpr int kP = vk::Place(platform::place::Letter('P'));
constexpr int kF3 = vk::Place(platform::place::F3);

INSTANTIATE_TEST_SUITE_P(
    Table, PadButtons,
    testing::Values(ButtonCase{kMenus, PadButton::South, Event::Click, 0},
                    ButtonCase{kMenus, PadButton::East, std::nullopt, 0},
                    ButtonCase{kMenus, PadButton::RightShoulder, Event::Click, 0},
                    ButtonCase{kMenus, PadButton::Start, Event::KeyPress, vk::Return},
                    ButtonCase{kMenus, PadButton::Back, std::nullopt, 0},
                    ButtonCase{kMenus, PadButton::North, std::nullopt, 0},
                    ButtonCase{kMenus, PadButton::DpUp, Event::KeyPress, vk::Up},
                    ButtonCase{kMenus, PadButton::DpLeft, Event::KeyPress, vk::Left},
                    ButtonCase{kFocus, PadButton::South, Event::KeyPress, vk::Return},
                    ButtonCase{kFocus, PadButton::DpDown, Event::KeyPress, vk::Down},
                    ButtonCase{kFocus, PadButton::DpRight, Event::KeyPress, vk::Right},
                    ButtonCase{kFocus, PadButton::RightShoulder, Event::Click, 0},
                    ButtonCase{kKeys, PadButton::DpUp, std::nullopt, 0},
                    ButtonCase{kKeys, PadButton::South, Event::KeyPress, kW},
                    ButtonCase{kKeys, PadButton::East, Event::KeyPress, kX},
                    ButtonCase{kKeys, PadButton::RightShoulder, Event::Click, 0},
                    ButtonCase{kKeys, PadButton::Start, Event::KeyPress, kP},
                    ButtonCase{kKeys, PadButton::Back, Event::KeyPress, kF3},
                    ButtonCase{kJoy, PadButton::South, std::nullopt, 0},
                    ButtonCase{kJoy, PadButton::East, std::nullopt, 0},
                    ButtonCase{kJoy, PadButton::RightShoulder, Event::Click, 0},
                    ButtonCase{kJoy, PadButton::Start, Event::KeyPress, kP},
                    ButtonCase{kJoy, PadButton::Back, Event::KeyPress, kF3},
                    // A screen that takes text: south clicks until its grid shows, then picks.
                    ButtonCase{kTyping, PadButton::South, Event::Click, 0},
                    ButtonCase{kTyping, PadButton::East, Event::KeyPress, vk::Back},
                    ButtonCase{kTyping, PadButton::Start, Event::KeyPress, vk::Return},
                    ButtonCase{kTyping, PadButton::RightShoulder, Event::Click, 0},
                    ButtonCase{kTyping, PadButton::Back, std::nullopt, 0},
                    ButtonCase{kTyping, PadButton::DpLeft, Event::KeyPress, vk::GridLeft},
                    ButtonCase{kTyping, PadButton::DpRight, Event::KeyPress, vk::GridRight},
                    ButtonCase{kTyping, PadButton::DpUp, Event::KeyPress, vk::GridUp},
                    ButtonCase{kTyping, PadButton::DpDown, Event::KeyPress, vk::GridDown},
                    ButtonCase{kGrid, PadButton::South, Event::KeyPress, vk::GridPick},
                    ButtonCase{kGrid, PadButton::East, Event::KeyPress, vk::Back},
                    ButtonCase{kGrid, PadButton::Start, Event::KeyPress, vk::Return},
                    ButtonCase{kGrid, PadButton::DpDown, Event::KeyPress, vk::GridDown}));

TEST(PadControls, AButtonStaysTheKeyItWentDownAsUntilReleased) {
  Pad p;
  // Pressed in the starting context, the menus, so the button goes down as Return.
  ASSERT_TRUE(p.Press(PadButton::Start));
  p.pad.Follow(kKeys);  // play began while start was held
  EXPECT_TRUE(p.pad.KeyDown(vk::Return));
  // If the held button took its new meaning at once, the press that began the game would also
  // pause it.
  EXPECT_FALSE(p.pad.KeyDown(kP));
}

TEST(PadControls, AReleaseABoxTookLeavesNoKeyHeld) {
  Pad p;
  ASSERT_TRUE(p.Press(PadButton::Start));
  // The device still has the button down: it is PadControls that must forget it, since the release
  // went elsewhere and will not come.
  p.pad.ReleaseAll();
  EXPECT_FALSE(p.pad.KeyDown(vk::Return));
}

TEST(PadControls, SticksAndDpadAreTheArrowsOnlyInPlayWithTheKeyboard) {
  Pad p;
  // The arrows' places: the keys of the moves by default.
  constexpr int kLeft = vk::Place(platform::place::Left),
                kRight = vk::Place(platform::place::Right);
  constexpr int kUp = vk::Place(platform::place::Up), kDown = vk::Place(platform::place::Down);
  // Tilted and pressed before play begins: sticks and d-pad count by their present position, so
  // they act as arrows as soon as the context changes.
  p.device.TiltPad(PadAxis::LeftX, -20000);
  p.device.PressPad(PadButton::DpDown, true);
  EXPECT_FALSE(p.pad.KeyDown(kLeft));
  p.pad.Follow(kKeys);
  EXPECT_TRUE(p.pad.KeyDown(kLeft));
  EXPECT_TRUE(p.pad.KeyDown(kDown));
  EXPECT_FALSE(p.pad.KeyDown(kRight));
  EXPECT_FALSE(p.pad.KeyDown(kUp));
  p.device.TiltPad(PadAxis::LeftX, -8000);  // inside the dead zone
  EXPECT_FALSE(p.pad.KeyDown(kLeft));
  // The d-pad is still down here; the change of context alone takes the arrow away.
  p.pad.Follow(kJoy);
  EXPECT_FALSE(p.pad.KeyDown(kDown));
}

// Each side of each stick axis: a quarter of the full deflection is still the dead zone, one
// step past it pushes the arrow of that side, and nothing else.
TEST(PadControls, TheDeadZoneHoldsOnBothSidesOfEachAxis) {
  struct Case {
    PadAxis axis;
    int16_t value;
    int arrow;  // 0: none
  };
  // The keys the move actions are bound to by default, which the stick holds in play.
  constexpr int kLeft = vk::Place(platform::place::Left),
                kRight = vk::Place(platform::place::Right);
  constexpr int kUp = vk::Place(platform::place::Up), kDown = vk::Place(platform::place::Down);
  // A quarter of 32768 is 8192, the first value that pushes an arrow; 8191 on either side gives
  // none.
  const Case kCases[] = {
      {PadAxis::LeftX, -8192, kLeft}, {PadAxis::LeftX, -8191, 0},    {PadAxis::LeftX, 8191, 0},
      {PadAxis::LeftX, 8192, kRight}, {PadAxis::LeftY, -8192, kUp},  {PadAxis::LeftY, -8191, 0},
      {PadAxis::LeftY, 8191, 0},      {PadAxis::LeftY, 8192, kDown},
  };
  for (const Case& c : kCases) {
    Pad p;
    p.pad.Follow(kKeys);
    p.device.TiltPad(c.axis, c.value);
    // All four arrows are asked for each tilt, so a stick that also pushed a wrong one would fail.
    for (int arrow : {kLeft, kRight, kUp, kDown}) {
      EXPECT_EQ(p.pad.KeyDown(arrow), arrow == c.arrow)
          << "axis " << static_cast<int>(c.axis) << " at " << c.value << ", arrow " << arrow;
    }
  }
}

TEST(PadControls, TheJoystickIsTheLeftStickWithTheDpadAtFullDeflection) {
  Pad p;
  p.device.SetJoystick({1, 2, true, true});
  // No pad control has been touched yet, and the joystick's own values pass through unchanged.
  EXPECT_EQ(p.pad.ReadJoystick().x, 1) << "without a pad, the joystick as it is";
  // The axis from -32768 to 32767 becomes a joystick range of 0 to 65535, so full left is 0.
  p.device.TiltPad(PadAxis::LeftX, -32768);
  p.device.TiltPad(PadAxis::LeftY, 100);
  // The d-pad outweighs the slight tilt of 100 on the same axis and gives the full 65535.
  p.device.PressPad(PadButton::DpDown, true);
  p.device.PressPad(PadButton::East, true);
  const auto joy = p.pad.ReadJoystick();
  EXPECT_EQ(joy.x, 0);
  EXPECT_EQ(joy.y, 65535);
  // The device's joystick still reports both buttons down, so a false here shows that the pad
  // replaces it and is not merged with it. East is the second button.
  EXPECT_FALSE(joy.button1);
  EXPECT_TRUE(joy.button2);
}

TEST(PadControls, PointerSpeedHasADeadZoneThenGrowsToTenPixels) {
  struct Case {
    int16_t axis;
    double speed;
  };
  // The speed starts from zero at the edge of the dead zone, without a jump. For 16384, (16384 -
  // 8192) / (32767 - 8192) is about a third, and a third of ten pixels is 3.333.
  for (const Case& c : {Case{0, 0}, Case{8191, 0}, Case{-8191, 0}, Case{16384, 3.3335},
                        Case{-16384, -3.3335}, Case{32767, 10}, Case{-32768, -10}}) {
    // The tolerance absorbs the one step by which the negative side of the axis is longer.
    EXPECT_NEAR(PointerSpeed(c.axis), c.speed, 0.001) << c.axis;
  }
}

TEST(PadControls, ThePointerFollowsTheRightStickEverywhereAndTheLeftOnlyInTheQuestion) {
  Pad p;
  p.device.TiltPad(PadAxis::LeftX, 32767);
  p.device.PressPad(PadButton::DpDown, true);
  for (PadContext context : {kMenus, kFocus, kKeys, kJoy, kTyping, kGrid}) {
    p.pad.Follow(context);
    const auto shift = p.pad.PointerShift();
    EXPECT_EQ(shift.dx, 0) << static_cast<int>(context);
    EXPECT_EQ(shift.dy, 0) << static_cast<int>(context);
  }
  p.pad.Follow(PadContext::Question);
  EXPECT_EQ(p.pad.PointerShift().dx, 10);
  EXPECT_EQ(p.pad.PointerShift().dy, 10);
  p.pad.Follow(kKeys);
  p.device.TiltPad(PadAxis::RightY, -32768);
  EXPECT_EQ(p.pad.PointerShift().dy, -10);
}

// On a screen that takes text, each lean of the left stick to a side, past half its travel on
// its longer axis, is one press of that side's grid key, held while it leans.
TEST(PadControls, TheLeftStickLeantIsOnePressOfAGridKey) {
  struct Case {
    int16_t x, y;
    int key;  // 0: none
  };
  const Case kCases[] = {
      {32767, 0, vk::GridRight},
      {-32768, 0, vk::GridLeft},
      {0, -32768, vk::GridUp},
      {0, 32767, vk::GridDown},
      {16000, 0, 0},
      {20000, -10000, vk::GridRight},
      {10000, 20000, vk::GridDown},
      {20000, 20000, vk::GridRight},
  };
  for (const Case& c : kCases) {
    Pad p;
    p.pad.Follow(kTyping);
    p.device.TiltPad(PadAxis::LeftX, c.x);
    p.device.TiltPad(PadAxis::LeftY, c.y);
    Event event{};
    const bool pressed = p.pad.PollEvent(event);
    EXPECT_EQ(pressed, c.key != 0) << c.x << ", " << c.y;
    for (int key : vk::kGridKeys) {
      EXPECT_EQ(p.pad.KeyDown(key), key == c.key) << c.x << ", " << c.y << ": key " << key;
    }
    if (!pressed) continue;
    EXPECT_EQ(event.kind, Event::KeyPress);
    EXPECT_EQ(event.key, c.key);
    EXPECT_EQ(p.pad.KeyPresses(c.key), 1u);
    EXPECT_FALSE(p.pad.PollEvent(event)) << "still leant: no second press";
    p.device.TiltPad(PadAxis::LeftX, 0);
    p.device.TiltPad(PadAxis::LeftY, 0);
    EXPECT_FALSE(p.pad.PollEvent(event));
    EXPECT_FALSE(p.pad.KeyDown(c.key));
  }
}

TEST(PadControls, AStickLeantElsewherePressesNoGridKeyUntilLeantAgain) {
  Pad p;
  p.pad.Follow(kKeys);
  p.device.TiltPad(PadAxis::LeftX, 32767);
  Event event{};
  EXPECT_FALSE(p.pad.PollEvent(event));
  p.pad.Follow(kTyping);  // the game ended while the stick steered the submarine
  EXPECT_FALSE(p.pad.PollEvent(event));
  EXPECT_EQ(p.pad.KeyPresses(vk::GridRight), 0u);
  p.device.TiltPad(PadAxis::LeftX, 0);
  EXPECT_FALSE(p.pad.PollEvent(event));
  p.device.TiltPad(PadAxis::LeftX, 32767);
  ASSERT_TRUE(p.pad.PollEvent(event));
  EXPECT_EQ(event.key, vk::GridRight);
  p.pad.Follow(kMenus);
  EXPECT_FALSE(p.pad.KeyDown(vk::GridRight)) << "the menus have no grid";
}

// In the menus the left stick is the arrows, one press each time it leans to a side: held
// there it presses nothing more, and a lean that began in play presses nothing.
TEST(PadControls, TheLeftStickPressesAnArrowEachTimeItLeansInTheMenus) {
  Pad p;
  Event event{};
  p.device.TiltPad(PadAxis::LeftX, 8000);  // a brush, not a lean
  EXPECT_FALSE(p.pad.PollEvent(event));
  p.device.TiltPad(PadAxis::LeftX, 30000);
  p.device.TiltPad(PadAxis::LeftY, -20000);  // the longer axis wins
  ASSERT_TRUE(p.pad.PollEvent(event));
  EXPECT_EQ(event.kind, Event::KeyPress);
  EXPECT_EQ(event.key, vk::Right);
  EXPECT_TRUE(p.pad.KeyDown(vk::Right)) << "held while it leans";
  EXPECT_EQ(p.pad.KeyPresses(vk::Right), 1u);
  EXPECT_FALSE(p.pad.PollEvent(event)) << "still leaning: no second press";
  p.device.TiltPad(PadAxis::LeftX, 0);  // what is left leans up
  ASSERT_TRUE(p.pad.PollEvent(event));
  EXPECT_EQ(event.key, vk::Up);
  EXPECT_FALSE(p.pad.KeyDown(vk::Right));
  p.device.TiltPad(PadAxis::LeftY, 0);
  EXPECT_FALSE(p.pad.PollEvent(event));
  p.pad.Follow(kKeys);
  p.device.TiltPad(PadAxis::LeftY, 32767);
  EXPECT_FALSE(p.pad.PollEvent(event)) << "in play the stick holds the moves' keys";
  p.pad.Follow(kMenus);
  EXPECT_FALSE(p.pad.PollEvent(event)) << "the lean began in play";
}

}  // namespace
}  // namespace tw::app
