/*
 * Drives steering from scripted keys, d-pad and stick, and checks two stages. The first is the
 * ask, a value from -1 to 1 computed from the polled input. The second is the speed, which a
 * SteeringInput object ramps towards that ask over time. Input is global state that sees scripted
 * changes only after Poll, so each check arranges the input, polls, and then reads.
 */
#include "game/runner/SteeringInput.h"

#include <cmath>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/ScriptedInput.h"

namespace game {
namespace {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;

class SteeringInputTest : public ::testing::Test {
 protected:
  SteeringInputTest() {
    Input::Reset();
    Input::SetSource(&input);
  }
  // Runs before the input member is destroyed, so Input drops its pointer while the object still
  // exists.
  ~SteeringInputTest() override { Input::Reset(); }

  engine::ScriptedInput input;
};

// Half-way through the stick's travel past the dead zone.
constexpr float kHalfPastDeadZone = 0.15f + 0.5f * 0.85f;
// The stick's curve: travel past the dead zone, scaled to 0..1, to the power 1.5. Here (0.575 -
// 0.15) / 0.85 = 0.5, which gives about 0.354.
const float kHalfAsk = std::pow(0.5f, 1.5f);

struct AskCase {
  const char* name;
  std::function<void(engine::ScriptedInput&)> arrange;
  float ask;
};

TEST_F(SteeringInputTest, KeysPadAndStickAskUpToFullEitherWay) {
  using Script = engine::ScriptedInput;
  // The expected asks act as a sum held within -1 to 1: opposite keys cancel, D against the
  // half-left stick leaves about 0.646, and three full asks to the right still give 1.
  const std::vector<AskCase> cases = {
      {"nothing", [](Script&) {}, 0.0f},
      {"A", [](Script& s) { s.PressKey(KeyCode::A); }, -1.0f},
      {"D", [](Script& s) { s.PressKey(KeyCode::D); }, 1.0f},
      {"A and D",
       [](Script& s) {
         s.PressKey(KeyCode::A);
         s.PressKey(KeyCode::D);
       },
       0.0f},
      {"the arrows are the developer's",
       [](Script& s) {
         s.PressKey(KeyCode::LeftArrow);
         s.PressKey(KeyCode::RightArrow);
       },
       0.0f},
      {"d-pad left", [](Script& s) { s.PressGamepadButton(GamepadButton::DpadLeft); }, -1.0f},
      {"stick drifting inside the dead zone",
       [](Script& s) {
         // The large y value shows that only sideways travel counts.
         s.SetGamepadStick({0.14f, 0.9f});
       },
       0.0f},
      {"stick at the dead zone's edge",
       [](Script& s) {
         s.SetGamepadStick({-0.15f, 0.0f});
       },
       0.0f},
      {"stick half-way past the dead zone",
       [](Script& s) {
         s.SetGamepadStick({kHalfPastDeadZone, 0.0f});
       },
       kHalfAsk},
      {"stick full left",
       [](Script& s) {
         s.SetGamepadStick({-1.0f, 0.0f});
       },
       -1.0f},
      {"D against the stick half left",
       [](Script& s) {
         s.PressKey(KeyCode::D);
         s.SetGamepadStick({-kHalfPastDeadZone, 0.0f});
       },
       1.0f - kHalfAsk},
      {"D and the d-pad right stay a full ask",
       [](Script& s) {
         s.PressKey(KeyCode::D);
         s.PressGamepadButton(GamepadButton::DpadRight);
         s.SetGamepadStick({1.0f, 0.0f});
       },
       1.0f},
  };
  for (const AskCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new script for each case, so keys held in one don't carry over into the next.
    engine::ScriptedInput fresh;
    Input::SetSource(&fresh);
    c.arrange(fresh);
    Input::Poll();
    EXPECT_NEAR(SteeringInput::Ask(), c.ask, 1e-6f);
  }
}

TEST_F(SteeringInputTest, StickCurveRisesSteadilyFromTheDeadZoneToFull) {
  float last = 0.0f;
  // Repeated steps of 0.05 gather rounding error and may miss 1.0, so full travel is checked
  // separately after the loop.
  for (float travel = 0.15f; travel <= 1.0f; travel += 0.05f) {
    const float ask = SteeringInput::StickAsk(travel);
    EXPECT_GE(ask, last) << travel;
    EXPECT_LE(ask, travel) << travel;  // finer than the stick near the centre
    // Left and right must mirror each other exactly, with no tolerance.
    EXPECT_EQ(SteeringInput::StickAsk(-travel), -ask) << travel;
    last = ask;
  }
  EXPECT_EQ(SteeringInput::StickAsk(1.0f), 1.0f);
}

// Frames of a frame rate until the asked speed is full, then until it is nothing again.
struct Ramp {
  int toFull = 0;
  int toNothing = 0;
};

// Counts the updates needed at a frame time of dt. The given input must be the current source of
// Input, and D is released again at the end, so calls can follow one another.
Ramp MeasureRamp(engine::ScriptedInput& input, float dt) {
  SteeringInput steering;
  Ramp ramp;
  input.PressKey(KeyCode::D);
  Input::Poll();
  // One poll is enough because D stays held. The limit of 1000 turns a ramp that never finishes
  // into a failed check instead of an endless loop.
  for (; steering.speed() < SteeringInput::kFullSpeed && ramp.toFull < 1000; ++ramp.toFull) {
    steering.Update(dt);
  }
  input.ReleaseKey(KeyCode::D);
  Input::Poll();
  for (; steering.speed() > 0.0f && ramp.toNothing < 1000; ++ramp.toNothing) steering.Update(dt);
  return ramp;
}

TEST_F(SteeringInputTest, PressReachesFullSpeedInTwoFramesAtSixtyAndAsSoonAtAnyRate) {
  // A ramp of 0.03 s is 1.8 frames at 60 a second, so the second update completes it.
  const Ramp sixty = MeasureRamp(input, 1.0f / 60.0f);
  EXPECT_EQ(sixty.toFull, 2);
  EXPECT_EQ(sixty.toNothing, 2);
  // The same time at a fast monitor's rate: 0.03 s is 4.32 frames at 144 a second.
  const Ramp fast = MeasureRamp(input, 1.0f / 144.0f);
  EXPECT_EQ(fast.toFull, 5);
  EXPECT_EQ(fast.toNothing, 5);
  // A paused frame changes nothing.
  SteeringInput steering;
  input.PressKey(KeyCode::A);
  Input::Poll();
  // A is held and polled, so only the zero frame time keeps the speed at 0.
  steering.Update(0.0f);
  EXPECT_EQ(steering.speed(), 0.0f);
}

}  // namespace
}  // namespace game
