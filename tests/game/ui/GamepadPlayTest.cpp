/*
 * Plays the built game scene with a scripted gamepad and checks that start, and not the south
 * button, leaves the start screen, once for a held press and not while time stands still. Results
 * are read from the two manager singletons, so the scene has to be loaded first.
 */
#include "game/ui/GamepadPlay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "game/core/EX_GameManager.h"
#include "game/ui/EX_UIManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::GamepadButton;
using STATE = EX_GameManager::STATE;

// The game scene as the program builds it, played with a gamepad.
class GamepadPlayTest : public testing::GameSceneTest {
 protected:
  GamepadPlayTest() {
    LoadGame();
    app->SetInputSource(&input);
    RunFrames(1);
  }
  // The input is a member and dies before the base's app, so the app must let go of it here.
  ~GamepadPlayTest() override { app->SetInputSource(nullptr); }

  // Press and release each get their own frame, so the scene sees both.
  void PressStart() {
    input.PressGamepadButton(GamepadButton::Start);
    RunFrames(1);
    input.ReleaseGamepadButton(GamepadButton::Start);
    RunFrames(1);
  }
  static STATE State() { return EX_GameManager::Instance()->state; }
  static bool StartScreenShown() {
    const auto& screen = EX_UIManager::Instance()->playButton;
    return screen && screen->activeInHierarchy();
  }

  engine::ScriptedInput input;
};

TEST_F(GamepadPlayTest, StartPlaysFromTheStartScreenAsATapDoes) {
  ASSERT_EQ(State(), STATE::Pause);
  input.PressGamepadButton(GamepadButton::South);
  RunFrames(2);
  EXPECT_EQ(State(), STATE::Pause) << "only start plays";
  PressStart();
  EXPECT_EQ(State(), STATE::Play);
  EXPECT_FALSE(StartScreenShown());
  EXPECT_TRUE(EX_UIManager::Instance()->playUi->activeInHierarchy());
}

TEST_F(GamepadPlayTest, StartHeldThroughTheLevelPlaysItOnce) {
  int starts = 0;
  GamepadPlay* play = EX_UIManager::Instance()->playButton->GetComponent<GamepadPlay>();
  ASSERT_NE(play, nullptr);
  // The listener counts real activations of the control; holding for 30 frames must add just one.
  play->playControl->onClick.AddListener([&starts] { ++starts; });
  input.PressGamepadButton(GamepadButton::Start);
  RunFrames(30);
  EXPECT_EQ(starts, 1);
}

TEST_F(GamepadPlayTest, StartDoesNotPlayThroughThePausedCheatPanel) {
  // The time scale is global, so it is put back below; that also shows a fresh press works again.
  engine::Time::SetTimeScale(0.0f);
  PressStart();
  EXPECT_EQ(State(), STATE::Pause);
  EXPECT_TRUE(StartScreenShown());
  engine::Time::SetTimeScale(1.0f);
  PressStart();
  EXPECT_EQ(State(), STATE::Play);
}

}  // namespace
}  // namespace game
