/*
 * Checks that input recorded frame by frame and played back gives game code the same touches,
 * buttons, keys, gamepad and screen size. A script drives the app step by step while a recorder in
 * the scene appends to the fixture's frames, and what each frame saw is flattened into a string.
 * The recording then takes the script's place as the input source, and the two lists of strings
 * are compared by index. A second test checks that recording carries on through a scene reload and
 * allocates nothing once there is room reserved.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/app/InputRecorder.h"
#include "engine/app/InputReplay.h"
#include "engine/core/Input.h"
#include "engine/core/SceneManager.h"
#include "engine/core/ScriptedInput.h"
#include "engine/render/Screen.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Indexed by the enumerator's value, so the names must follow the order of TouchPhase; a phase
// added there without a name here would read past the end.
const char* PhaseName(TouchPhase phase) {
  constexpr const char* kNames[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
  return kNames[static_cast<int>(phase)];
}

// std::to_string keeps six decimals, so a smaller difference between two frames does not show in
// the comparison.
std::string Vector(glm::vec2 v) {
  return "(" + std::to_string(v.x) + "," + std::to_string(v.y) + ")";
}

// Everything game code can read from Input in a frame, and the screen it is laid out for.
std::string WhatTheFrameSees() {
  std::string seen;
  for (int i = 0; i < Input::touchCount(); ++i) {
    const Touch& touch = Input::GetTouch(i);
    seen += "touch " + std::to_string(touch.fingerId) + " " + Vector(touch.position) + " moved " +
            Vector(touch.deltaPosition) + " " + PhaseName(touch.phase) + "; ";
  }
  for (int button = 0; button < 3; ++button) {
    seen += "button " + std::to_string(button) + " " +
            std::to_string(Input::GetMouseButton(button)) +
            std::to_string(Input::GetMouseButtonDown(button)) +
            std::to_string(Input::GetMouseButtonUp(button)) + "; ";
  }
  // The script presses A and Space; it leaves F11 alone, so a replay that set the wrong key could
  // show up there.
  for (const KeyCode key : {KeyCode::A, KeyCode::Space, KeyCode::F11}) {
    seen += "key " + std::to_string(Input::GetKey(key)) + std::to_string(Input::GetKeyDown(key)) +
            std::to_string(Input::GetKeyUp(key)) + "; ";
  }
  for (const GamepadButton button : {GamepadButton::Start, GamepadButton::DpadLeft}) {
    seen += "pad button " + std::to_string(Input::GetGamepadButton(button)) +
            std::to_string(Input::GetGamepadButtonDown(button)) + "; ";
  }
  seen += "stick " + Vector(Input::gamepadLeftStick()) + "; ";
  return seen + "mouse " + Vector(Input::mousePosition()) + "; screen " +
         std::to_string(Screen::width()) + "x" + std::to_string(Screen::height());
}

class InputRecording : public testing::EngineTest {
 protected:
  // The screen size is static and outlives the fixture, and a test here changes it.
  ~InputRecording() override { Screen::SetSize(540, 960); }

  // Runs a frame and notes what it saw.
  void Frame() {
    RunFrames(1);
    seen.push_back(WhatTheFrameSees());
  }

  ScriptedInput script;
  std::vector<RecordedFrame> frames;
  std::vector<std::string> seen;
};

// The hard cases of deriving touches: the mouse standing in for a finger, fingers taking over
// from it, contacts beginning and ending together, releases out of order, keys, the gamepad and
// a resize.
TEST_F(InputRecording, ReplayedFramesLookTheSameToTheGame) {
  // Each step is applied just before one frame, so all its changes reach the game together. The
  // empty last step shows the frame after everything was let go.
  const std::function<void()> steps[] = {
      [] {},
      [&] {
        script.SetMousePosition({10, 20});
        script.PressMouse(0);
      },
      [&] {
        script.SetMousePosition({30, 25});
      },
      [&] {
        script.PressFinger(5, {100, 100});
        script.PressFinger(2, {50, 60});
        script.PressKey(KeyCode::A);
        script.PressGamepadButton(GamepadButton::Start);
        script.SetGamepadStick({0.5f, -0.25f});
      },
      [&] {
        script.MoveFinger(2, {55, 61});
        script.PressMouse(1);
        Screen::SetSize(720, 1280);
      },
      [&] {
        // Finger 5 leaves and finger 9 lands in the same frame while finger 2 stays down between
        // them.
        script.ReleaseFinger(5);
        script.PressFinger(9, {1, 2});
        script.ReleaseKey(KeyCode::A);
        script.PressKey(KeyCode::Space);
        script.ReleaseGamepadButton(GamepadButton::Start);
        script.PressGamepadButton(GamepadButton::DpadLeft);
        script.SetGamepadStick({-1.0f, 1.0f});
      },
      [&] {
        script.ReleaseFinger(2);
        script.ReleaseFinger(9);
      },
      [&] {
        script.ReleaseMouse(0);
        script.ReleaseMouse(1);
        script.ReleaseKey(KeyCode::Space);
        script.ReleaseGamepadButton(GamepadButton::DpadLeft);
        script.SetGamepadStick({0.0f, 0.0f});
      },
      [] {},
  };
  InputRecorder::AddTo(scene(), frames);
  app->SetInputSource(&script);
  for (const auto& step : steps) {
    step();
    Frame();
  }
  // Leaves seen empty, so the replay's frame i ends up at the same index as the original's.
  const std::vector<std::string> original = std::exchange(seen, {});
  // The recorder is still in the scene and goes on appending to frames during the replay, so the
  // replay is given a copy that stays as it was.
  const std::vector<RecordedFrame> recorded = frames;
  ASSERT_EQ(recorded.size(), original.size());

  // The script ended at 720 x 1280. From here only the replay can bring back the resize at the
  // fifth frame.
  Screen::SetSize(540, 960);
  InputReplay replay(recorded);
  app->SetInputSource(&replay);
  for (std::size_t i = 0; i < recorded.size(); ++i) Frame();
  for (std::size_t i = 0; i < original.size(); ++i) {
    EXPECT_EQ(seen[i], original[i]) << "frame " << i;
  }
  // Past the recording nothing is held.
  Frame();
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::anyKey());
}

// Every frame is noted once: none is lost to a reload, and the builder that runs again makes
// no second recorder.
TEST_F(InputRecording, NotesEveryFrameAcrossReloadsWithoutAllocating) {
  // Room for all 35 frames noted here, so that growth of the vector is not counted as an
  // allocation of the recorder.
  frames.reserve(100);
  app->LoadScene([this](Scene& built) { InputRecorder::AddTo(built, frames); });
  app->SetInputSource(&script);
  // Pressed once and never released, so it must still be held in the last recorded frame, after
  // the reload.
  script.PressFinger(1, {5, 5});
  RunFrames(2);
  SceneManager::ReloadActiveScene();
  RunFrames(3);
  EXPECT_EQ(frames.size(), 5u);
  EXPECT_EQ(scene().FindObjectsOfType<InputRecorder>().size(), 1u);

  // Counted only after five frames, which leaves out what loading and reloading the scene
  // allocate.
  const std::uint64_t before = AllocationCounter::count();
  RunFrames(30);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
  ASSERT_EQ(frames.size(), 35u);
  EXPECT_EQ(frames.back().input.pointerCount, 1);
  EXPECT_EQ(frames.back().input.pointers[0].position, glm::vec2(5, 5));
}

}  // namespace
}  // namespace engine
