/*
 * Checks that a game in play stops when its window loses the focus, and goes on only after a press
 * made with the focus back. The fixture gives the app scripted input, builds the game scene with a
 * window and a player at the controls, and keeps a pointer to the scene's FocusPause. A test
 * changes the focus or presses something, runs frames so that the game takes it in, then reads the
 * pause, its overlay and the time scale.
 */
#include "game/ui/FocusPause.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ScriptedInput.h"
#include "engine/core/Time.h"
#include "engine/render/Screen.h"
#include "engine/ui/TextLabel.h"
#include "game/combat/BulletBehaviour.h"
#include "game/core/EX_GameManager.h"
#include "game/runner/PlayerController.h"
#include "game/ui/EX_UIManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

// The game scene as a player's window builds it, played with scripted input that can take the
// window's focus away and give it back.
class FocusPauseTest : public testing::GameSceneTest {
 protected:
  FocusPauseTest() {
    app->SetInputSource(&input);
    app->LoadScene(
        [](engine::Scene& s) { BuildGameScene(s, {.window = true, .playerAtControls = true}); });
    RunFrames(1);
    pause = scene().FindObjectOfType<FocusPause>();
  }
  // The app was given the address of `input`, a member that is destroyed before the base fixture,
  // so the pointer is taken back first.
  ~FocusPauseTest() override { app->SetInputSource(nullptr); }

  void StartPlaying() {
    EX_UIManager::Instance()->PlayButton();
    EX_GameManager::Instance()->StartGame();
    RunFrames(60);
  }
  float RunnerZ() { return EX_GameManager::Instance()->player->transform().position().z; }
  // Where the shots in flight are, in creation order.
  std::vector<float> ShotsZ() {
    std::vector<float> z;
    for (const BulletBehaviour* shot : scene().FindObjectsOfType<BulletBehaviour>())
      z.push_back(shot->transform().position().z);
    return z;
  }
  bool OverlayShown() const { return pause->overlay()->activeInHierarchy(); }
  // Press and release get a frame each, so the game sees the button go down and come up as two
  // separate changes.
  void Click() {
    input.SetMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    input.PressMouse(0);
    RunFrames(1);
    input.ReleaseMouse(0);
    RunFrames(1);
  }

  engine::ScriptedInput input;
  FocusPause* pause = nullptr;
};

TEST_F(FocusPauseTest, LosingTheFocusInPlayStopsTheRunUntilAPressWithTheFocusBack) {
  struct GoOn {
    const char* what;
    std::function<void()> press;
  };
  // Each way ends with its key, finger or button released, so the next round of the loop starts
  // with nothing held down.
  const std::vector<GoOn> ways = {
      {"a click", [this] { Click(); }},
      {"a tap",
       [this] {
         input.PressFinger(0, {100.0f, 400.0f});
         RunFrames(1);
         input.ReleaseFinger(0);
         RunFrames(1);
       }},
      {"a key",
       [this] {
         input.PressKey(engine::KeyCode::Return);
         RunFrames(1);
         input.ReleaseKey(engine::KeyCode::Return);
       }},
      {"the gamepad's start button",
       [this] {
         input.PressGamepadButton(engine::GamepadButton::Start);
         RunFrames(1);
         input.ReleaseGamepadButton(engine::GamepadButton::Start);
       }},
  };
  for (const GoOn& way : ways) {
    SCOPED_TRACE(way.what);
    StartPlaying();
    // With no shots, comparing two empty lists below would pass without showing that anything had
    // stopped.
    ASSERT_FALSE(ShotsZ().empty()) << "shots in flight to watch";
    input.SetFocused(false);
    RunFrames(1);
    ASSERT_TRUE(pause->paused());
    EXPECT_TRUE(OverlayShown());
    // Read after the frame that paused the game, so a last step made before the pause does not
    // count.
    const float runner = RunnerZ();
    const std::vector<float> shots = ShotsZ();
    const float gameTime = engine::Time::time();

    // A key pressed elsewhere is not the player going on, nor is the focus coming back.
    input.PressKey(engine::KeyCode::Return);
    RunFrames(30);
    input.ReleaseKey(engine::KeyCode::Return);
    input.SetFocused(true);
    RunFrames(60);
    EXPECT_TRUE(pause->paused());
    // The floats must match exactly: 90 frames have run since they were read, 30 without the focus
    // and 60 with it, and even one small step would show.
    EXPECT_EQ(RunnerZ(), runner);
    EXPECT_EQ(ShotsZ(), shots);
    EXPECT_EQ(engine::Time::time(), gameTime) << "timers and tweens wait";

    way.press();
    EXPECT_FALSE(pause->paused());
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    RunFrames(30);
    EXPECT_GT(RunnerZ(), runner + 1.0f);
    // The scene is built anew for the next way, so the pointer to the old scene's FocusPause must
    // be looked up again.
    Reload();
    pause = scene().FindObjectOfType<FocusPause>();
  }
}

TEST_F(FocusPauseTest, OverlaySaysItIsPausedAndHowToGoOn) {
  StartPlaying();
  input.SetFocused(false);
  RunFrames(1);
  std::vector<std::string> texts;
  for (const engine::TextLabel* label :
       pause->overlay()->GetComponentsInChildren<engine::TextLabel>())
    texts.push_back(label->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"Paused", "Click, tap or press a key to go on"}));
}

TEST_F(FocusPauseTest, OutOfPlayTheFocusComesAndGoesUnnoticed) {
  input.SetFocused(false);
  RunFrames(10);
  EXPECT_FALSE(pause->paused()) << "the start screen waits anyway";
  input.SetFocused(true);
  RunFrames(1);
  StartPlaying();
  EX_GameManager::Instance()->Win();
  input.SetFocused(false);
  RunFrames(1);
  EXPECT_FALSE(pause->paused()) << "a won level";
  EXPECT_FALSE(OverlayShown());
}

TEST_F(FocusPauseTest, TheCheatPanelOpenedByTheKeyThatGoesOnKeepsTheGameStopped) {
  StartPlaying();
  input.SetFocused(false);
  RunFrames(1);
  input.SetFocused(true);
  // Focus and key arrive in the same frame: the press ends the focus pause and opens the panel
  // too. Ending the pause must therefore not leave the time scale at 1 over the panel's own stop.
  input.PressKey(engine::KeyCode::C);
  RunFrames(1);
  EXPECT_FALSE(pause->paused());
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the panel stops the game itself";
}

}  // namespace
}  // namespace game
