#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/ScriptedInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/core/EX_GameManager.h"
#include "game/core/SceneContract.h"
#include "game/runner/PlayerController.h"
#include "game/ui/EX_UIManager.h"
#include "game/ui/GamepadPlay.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::GamepadButton;
using STATE = EX_GameManager::STATE;

// The game scene as the program builds it, played from a gamepad alone.
class PadOnlyPlayTest : public testing::GameSceneTest {
 protected:
  PadOnlyPlayTest() {
    LoadGame();
    app->SetInputSource(&pad);
    RunFrames(1);
  }
  ~PadOnlyPlayTest() override { app->SetInputSource(nullptr); }

  void Tap(GamepadButton button) {
    pad.PressGamepadButton(button);
    RunFrames(1);
    pad.ReleaseGamepadButton(button);
    RunFrames(1);
  }
  // Runs frames until the condition holds, at most the seconds given; whether it held.
  template <class Condition>
  bool RunUntil(Condition condition, float seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
      if (condition()) return true;
      RunFrames(1);
    }
    return condition();
  }
  static const engine::Selectable* Selected() {
    return engine::UiSystem::current()->selection().selected();
  }
  static bool Shows(const engine::Ref<engine::GameObject>& object) {
    return object && object->activeInHierarchy();
  }

  // Level 1's finish road starts at 470; its first wall stands at 485.
  static constexpr float kNearRoadEnd = 478.0f;

  engine::ScriptedInput pad;
};

TEST_F(PadOnlyPlayTest, ALevelIsWonAndTheNextOneReachedWithThePadAlone) {
  const int level = engine::PlayerPrefs::GetInt(PrefKeys::kLevel, 0);  // counted from 0
  Tap(GamepadButton::Start);
  ASSERT_EQ(EX_GameManager::Instance()->state, STATE::Play);

  // In play the d-pad steers and finds no control to choose.
  const float startX = EX_GameManager::Instance()->player->transform().position().x;
  pad.PressGamepadButton(GamepadButton::DpadLeft);
  RunFrames(20);
  pad.ReleaseGamepadButton(GamepadButton::DpadLeft);
  EXPECT_LT(EX_GameManager::Instance()->player->transform().position().x, startX - 1.0f);
  EXPECT_EQ(Selected(), nullptr);

  // Over the track to the finish road's lead-in: the first wall she does not break stops her.
  engine::Transform& runner = EX_GameManager::Instance()->player->transform();
  runner.SetPosition({runner.position().x, runner.position().y, kNearRoadEnd});
  ASSERT_TRUE(RunUntil([] { return EX_GameManager::Instance()->state != STATE::Play; }, 20.0f));
  ASSERT_EQ(EX_GameManager::Instance()->state, STATE::Win);
  EX_UIManager& screens = *EX_UIManager::Instance();
  ASSERT_TRUE(RunUntil([&] { return Shows(screens.cntIncButton); }, 5.0f));
  RunFrames(1);
  EXPECT_EQ(Selected(), &*screens.cntIncButton->GetComponent<engine::Button>())
      << "the d-pad asked for the choice in play, so the panel's control is chosen";
  const engine::GameObject* glow = Selected() != nullptr ? Selected()->selectionMark() : nullptr;
  ASSERT_NE(glow, nullptr);
  EXPECT_TRUE(glow->activeInHierarchy()) << "the chosen control glows";

  Tap(GamepadButton::South);
  EXPECT_TRUE(Shows(screens.reward)) << "the continue control was pressed";
  ASSERT_TRUE(RunUntil([&] { return Shows(screens.nextLevelButton); }, 5.0f));
  RunFrames(1);
  EXPECT_EQ(Selected(), &*screens.nextLevelButton->GetComponent<engine::Button>())
      << "the choice moves on to the control that takes the continue control's place";

  Tap(GamepadButton::South);
  RunFrames(2);
  EXPECT_NE(EX_UIManager::Instance(), &screens) << "the scene was loaded again";
  EXPECT_EQ(engine::PlayerPrefs::GetInt(PrefKeys::kLevel, 0), level + 1);
  EXPECT_EQ(EX_GameManager::Instance()->state, STATE::Pause);
  Tap(GamepadButton::Start);
  EXPECT_EQ(EX_GameManager::Instance()->state, STATE::Play) << "and the next level plays";
}

// A keyboard player's Return first shows the choice on the play control, not on the upgrades
// above it, and the next one plays.
TEST_F(PadOnlyPlayTest, ReturnTwiceOnTheStartScreenPlays) {
  const auto tapReturn = [this] {
    pad.PressKey(engine::KeyCode::Return);
    RunFrames(1);
    pad.ReleaseKey(engine::KeyCode::Return);
    RunFrames(1);
  };
  tapReturn();
  ASSERT_NE(Selected(), nullptr);
  EXPECT_EQ(Selected(), scene().FindObjectOfType<GamepadPlay>()->playControl.Get());
  EXPECT_EQ(EX_GameManager::Instance()->state, STATE::Pause);
  tapReturn();
  EXPECT_EQ(EX_GameManager::Instance()->state, STATE::Play);
}

}  // namespace
}  // namespace game
