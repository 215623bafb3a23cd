/*
 * Drives the SDL input source and the SDL haptics with virtual game controllers. A test sets a
 * virtual stick or button, and Pump then hands SDL's queued events to the source and returns the
 * gamepad part of one sample, so a change shows at the next Pump and not before. In the other
 * direction, haptics played through the engine arrive in the virtual pad's rumble callback, which
 * logs them in the fixture's list. Pads opened by the fixture are closed in TearDown, before the
 * SDL subsystem quits.
 */
#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/sdl/SdlInputSource.h"
#include "engine/platform/GamepadRumble.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/sdl/SdlGamepadHaptics.h"

namespace engine {
namespace {

struct Rumble {
  std::uint16_t low;
  std::uint16_t high;
  bool operator==(const Rumble&) const = default;
};

// SDL's virtual gamepads stand in for pads plugged in and out; the rumbles they are asked for
// are kept.
class SdlGamepadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL can ignore pad events while the application lacks the keyboard focus, which a test run
    // cannot count on having.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      GTEST_SKIP() << "no game controller support: " << SDL_GetError();
    }
    // TearDown runs after a skipped SetUp too; this tells it whether there is a subsystem to quit.
    m_started = true;
  }
  void TearDown() override {
    for (SDL_Joystick* pad : m_pads) SDL_JoystickClose(pad);
    if (m_started) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
  }

  // Plugs a pad in; the handle sets what its stick and buttons show.
  SDL_Joystick* PlugIn() {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // One axis and one button for each that SDL's controller API names, so tests can address the
    // joystick with the SDL_CONTROLLER constants.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "virtual pad";
    // SDL passes this pointer back as the callback's first argument. The callback is a plain
    // function pointer, so the lambda cannot capture the list instead.
    desc.userdata = &rumbles;
    desc.Rumble = [](void* log, Uint16 low, Uint16 high) {
      static_cast<std::vector<Rumble>*>(log)->push_back({low, high});
      // Zero tells SDL that the rumble worked.
      return 0;
    };
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    EXPECT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* pad = SDL_JoystickOpen(index);
    EXPECT_NE(pad, nullptr) << SDL_GetError();
    m_pads.push_back(pad);
    return pad;
  }
  void Unplug(SDL_Joystick* pad) {
    // Device indices shift as pads come and go, while the instance id stays with the pad, so the
    // index is looked up afresh. The handle stays in m_pads and is still closed in TearDown.
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
      if (SDL_JoystickGetDeviceInstanceID(index) == id) SDL_JoystickDetachVirtual(index);
    }
  }
  // The events so far, handed to the source as the window's pump does; then what it samples.
  GamepadSample Pump() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) input.HandleEvent(event);
    InputSample sample;
    // Call this once per simulated frame: a quick press shows in one sample and is gone from the
    // next.
    input.Sample(sample);
    return sample.gamepad;
  }

  SdlInputSource input;
  std::vector<Rumble> rumbles;

 private:
  std::vector<SDL_Joystick*> m_pads;
  bool m_started = false;
};

// The layout of buttonsHeld: the button with value n is bit n, so value 3 gives 1 << 3 = 8.
constexpr std::uint16_t Bit(GamepadButton button) {
  return static_cast<std::uint16_t>(1u << static_cast<unsigned>(button));
}

TEST_F(SdlGamepadTest, PadPluggedInLaterSteersAndPlaysUntilUnpluggedOrTheFocusGoes) {
  EXPECT_EQ(Pump().buttonsHeld, 0);
  SDL_Joystick* pad = PlugIn();
  // Lets the source handle the plug-in before the stick and buttons change.
  Pump();
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -32768);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, SDL_PRESSED);
  GamepadSample state = Pump();
  // Both ends of SDL's axes read as the full travel, and up is up.
  EXPECT_EQ(state.leftStick, glm::vec2(1.0f, 1.0f));
  EXPECT_EQ(state.buttonsHeld, Bit(GamepadButton::Start) | Bit(GamepadButton::DpadLeft));

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
  // Half the negative range: over 32768 this is -0.5, over 32767 about -0.50002, and the tolerance
  // accepts either.
  SDL_JoystickSetVirtualAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -16384);
  state = Pump();
  EXPECT_EQ(state.buttonsHeld, Bit(GamepadButton::DpadLeft));
  EXPECT_NEAR(state.leftStick.x, -0.5f, 1e-4f);

  // The virtual pad still has its stick deflected and DpadLeft down; the source must drop both on
  // its own.
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  input.HandleEvent(focusLost);
  state = Pump();
  EXPECT_EQ(state.leftStick, glm::vec2(0.0f));
  EXPECT_EQ(state.buttonsHeld, 0);

  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
  ASSERT_EQ(Pump().buttonsHeld, Bit(GamepadButton::South));
  // South is still down when the pad goes, so no release comes from the test; unplugging has to
  // clear it.
  Unplug(pad);
  EXPECT_EQ(Pump().buttonsHeld, 0);
}

TEST_F(SdlGamepadTest, SecondPadTakesOverWhenTheFirstIsUnplugged) {
  SDL_Joystick* first = PlugIn();
  SDL_Joystick* second = PlugIn();
  Pump();
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
  EXPECT_EQ(Pump().buttonsHeld, 0) << "only the first pad steers";
  Unplug(first);
  Pump();
  // B went down while this pad was being ignored. Letting it go first leaves X as the one button
  // held, however the takeover treats B.
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_B, SDL_RELEASED);
  Pump();
  SDL_JoystickSetVirtualButton(second, SDL_CONTROLLER_BUTTON_X, SDL_PRESSED);
  EXPECT_EQ(Pump().buttonsHeld, Bit(GamepadButton::West));
}

TEST_F(SdlGamepadTest, AButtonPressedAndLetGoBetweenTwoFramesIsSeenForOneFrame) {
  SDL_Joystick* pad = PlugIn();
  Pump();
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
  SDL_JoystickUpdate();  // each change becomes its own event, as a quick press does
  SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
  // Press and release both arrive in this Pump, so the button is already up when sampled; the
  // press is kept for this sample alone.
  EXPECT_EQ(Pump().buttonsHeld, Bit(GamepadButton::Start));
  EXPECT_EQ(Pump().buttonsHeld, 0);
}

// Scales a level from 0 to 1 to SDL's 16-bit range: 0.5 gives 32767.5, rounded to 32768, and 1
// gives 65535. A level above 1 would wrap around in the cast.
std::uint16_t Motor(float level) {
  return static_cast<std::uint16_t>(std::lround(level * 0xFFFF));
}

Rumble Expected(const GamepadRumble& rumble) {
  return {Motor(rumble.lowMotor), Motor(rumble.highMotor)};
}

TEST_F(SdlGamepadTest, HapticsReachAPadPluggedInAfterTheyStarted) {
  std::unique_ptr<SdlGamepadHaptics> haptics = SdlGamepadHaptics::Create();
  ASSERT_NE(haptics, nullptr);
  // The backend is passed as a plain pointer and stays owned here, so it is taken out again before
  // haptics is destroyed.
  Haptics::SetBackend(haptics.get());
  Haptics::Play(HapticPreset::Success);  // no pad yet: nothing to rumble
  PlugIn();
  Pump();
  Haptics::Play(HapticPreset::Failure);
  Haptics::PlayConstant(0.5f, 0.1f, 0.2f);
  Haptics::Stop();
  Haptics::SetHapticsActive(false);
  Haptics::Play(HapticPreset::MediumImpact);
  Haptics::SetHapticsActive(true);
  Haptics::SetBackend(nullptr);
  // Success came before there was a pad and MediumImpact while haptics were off, so neither
  // appears; Stop shows as both motors at zero.
  const std::vector<Rumble> expected = {
      Expected(GamepadRumble::ForPreset(HapticPreset::Failure)),
      Expected(GamepadRumble::ForConstant(0.5f, 0.1f, 0.2f)),
      {0, 0},
  };
  EXPECT_EQ(rumbles, expected);
}

}  // namespace
}  // namespace engine
