/*
 * Checks how keys, gamepad buttons and the stick move the choice along a row of buttons and click
 * the chosen one. The fixture builds five buttons whose listeners count their clicks, and adds
 * ControlNavigation to their canvas. Tests feed scripted input frame by frame, then compare the
 * name of the selected button or the click counts.
 */
#include "game/ui/ControlNavigation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiBuilder.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using engine::GamepadButton;
using engine::KeyCode;

// Five buttons in a row across a canvas, B0 on the left, worked by the navigation alone.
class ControlNavigationTest : public engine::testing::EngineTest {
 protected:
  ControlNavigationTest() {
    app->SetInputSource(&input);
    app->LoadScene([this](engine::Scene& s) {
      engine::Canvas& canvas = engine::UiBuilder(s).Canvas("Canvas");
      const engine::UiBuilder ui(canvas.transform());
      for (std::size_t i = 0; i < clicks.size(); ++i) {
        // Centres run from -400 to 400 in steps of 200, so buttons 150 wide leave gaps of 50 and
        // do not overlap.
        const float x = -400.0f + 200.0f * static_cast<float>(i);
        ui.Button("B" + std::to_string(i), {.position = {x, 0.0f}, .size = {150.0f, 100.0f}}, "")
            .onClick.AddListener([this, i] { ++clicks[i]; });
      }
      canvas.gameObject().AddComponent<ControlNavigation>();
    });
    RunFrames(1);
  }
  // The time scale is global and one test sets it to 0, so it is put back here or later tests
  // would run with time stopped.
  ~ControlNavigationTest() override {
    engine::Time::SetTimeScale(1.0f);
    app->SetInputSource(nullptr);
  }

  static std::string Selected() {
    const engine::Selectable* selected = engine::UiSystem::current()->selection().selected();
    return selected != nullptr ? selected->gameObject().name() : "none";
  }
  // The frame after the release matters: without it two taps in a row could look like one key held
  // down.
  void TapKey(KeyCode key) {
    input.PressKey(key);
    RunFrames(1);
    input.ReleaseKey(key);
    RunFrames(1);
  }
  void TapPad(GamepadButton button) {
    input.PressGamepadButton(button);
    RunFrames(1);
    input.ReleaseGamepadButton(button);
    RunFrames(1);
  }

  engine::ScriptedInput input;
  std::array<int, 5> clicks{};
};

TEST_F(ControlNavigationTest, TabAndShiftTabStepThroughTheControlsAndTheArrowsAndADoNot) {
  TapKey(KeyCode::Tab);
  EXPECT_EQ(Selected(), "B0") << "the first Tab shows the choice";
  TapKey(KeyCode::Tab);
  TapKey(KeyCode::Tab);
  EXPECT_EQ(Selected(), "B2");
  input.PressKey(KeyCode::LeftShift);
  TapKey(KeyCode::Tab);
  input.ReleaseKey(KeyCode::LeftShift);
  EXPECT_EQ(Selected(), "B1");
  // B1 has a neighbour on both sides, so a wrong move to the left or to the right would show.
  for (const KeyCode key :
       {KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D, KeyCode::UpArrow}) {
    TapKey(key);
    EXPECT_EQ(Selected(), "B1") << "key " << static_cast<int>(key);
  }
}

TEST_F(ControlNavigationTest, SouthReturnAndSpaceEachClickTheChosenButtonOnce) {
  // The first press only brings up the choice at B0; the second moves it to B1.
  TapPad(GamepadButton::DpadRight);
  TapPad(GamepadButton::DpadRight);
  ASSERT_EQ(Selected(), "B1");
  TapPad(GamepadButton::South);
  EXPECT_EQ(clicks, (std::array<int, 5>{0, 1, 0, 0, 0}));
  TapKey(KeyCode::Return);
  TapKey(KeyCode::Space);
  EXPECT_EQ(clicks, (std::array<int, 5>{0, 3, 0, 0, 0}));
  input.PressGamepadButton(GamepadButton::South);
  RunFrames(30);
  EXPECT_EQ(clicks[1], 4) << "held, it clicks once";
}

TEST_F(ControlNavigationTest, AHeldDirectionRepeatsInUnscaledTimeAndTheStickNeedsAFlick) {
  TapKey(KeyCode::Tab);
  ASSERT_EQ(Selected(), "B0");
  engine::Time::SetTimeScale(0.0f);
  input.SetGamepadStick({0.4f, 0.1f});
  RunFrames(10);
  EXPECT_EQ(Selected(), "B0") << "a stick short of the flick stays put";
  input.SetGamepadStick({0.9f, 0.2f});
  // Frames are 1/60 s and are counted from the flick: still B1 after 20, B2 by 27 and B3 by 37.
  // The first wait is thus longer than the one between repeats.
  RunFrames(20);  // 0.33 s
  EXPECT_EQ(Selected(), "B1") << "moves at once, then waits";
  RunFrames(7);  // 0.45 s
  EXPECT_EQ(Selected(), "B2") << "repeats after the delay";
  RunFrames(10);  // 0.62 s
  EXPECT_EQ(Selected(), "B3") << "then at the interval";
  // The stick has to come back to the centre for a frame, so that the push to the left counts as a
  // new flick and not as the old one held on.
  input.SetGamepadStick({0.0f, 0.0f});
  RunFrames(1);
  input.SetGamepadStick({-0.9f, 0.0f});
  RunFrames(1);
  EXPECT_EQ(Selected(), "B2") << "a new flick moves at once";
}

}  // namespace
}  // namespace game
