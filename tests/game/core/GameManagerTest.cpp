/*
 * Checks the level flow of EX_GameManager in a loaded game scene: pause, play, then a single win
 * or loss. Each test saves a level number, loads the scene and calls the manager's methods, then
 * compares its state with the saved level, the analytics reports and the haptics. The saved number
 * counts from 0 while the shown and reported one counts from 1. The last tests cover the stages of
 * a level, the banner and switching a character to a ragdoll and back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/EX_GameManager.h"
#include "game/core/EventManager.h"
#include "game/ui/EX_UIManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

using engine::HapticPreset;
using engine::LevelProgress;
using engine::LevelReport;
using engine::PlayerPrefs;
using ::testing::ElementsAre;
using STATE = EX_GameManager::STATE;

class GameFlow : public testing::GameSceneTest {
 protected:
  // The game scene at the saved 0-based level number, through its first frame.
  EX_GameManager& StartLevel(int savedLevel = 0) {
    // Saved before LoadGame, because the scene takes its level number from the preference while it
    // starts up.
    PlayerPrefs::SetInt("level", savedLevel);
    LoadGame();
    RunFrames(1);
    return *EX_GameManager::Instance();
  }

  // Reduces the recorded haptic calls to their presets, in order, for comparison as a list.
  std::vector<HapticPreset> presets() const {
    std::vector<HapticPreset> played;
    for (const engine::HapticsCall& call : haptics.calls()) played.push_back(call.preset);
    return played;
  }
};

TEST_F(GameFlow, LevelStartsPausedAndReportsItsNumber) {
  EX_GameManager& manager = StartLevel(4);
  EXPECT_EQ(manager.state, STATE::Pause);
  EXPECT_THAT(analytics.reports(), ElementsAre(LevelReport{LevelProgress::Started, 5}));
}

TEST_F(GameFlow, StartGameRaisesTheEventBeforePlay) {
  EX_GameManager& manager = StartLevel();
  struct Listener {
    EX_GameManager* manager;
    // Starts at a state the test does not expect, so a handler that never ran fails the check
    // below.
    STATE seen = STATE::Win;
    void Heard() { seen = manager->state; }
  } listener{&manager};
  EventManager::OnGameStart.Add<&Listener::Heard>(listener);
  manager.StartGame();
  // The event is static and outlives this local listener, so the handler has to go before the test
  // ends.
  EventManager::OnGameStart.Remove<&Listener::Heard>(listener);
  EXPECT_EQ(listener.seen, STATE::Pause);
  EXPECT_EQ(manager.state, STATE::Play);
}

// The second call must not advance the saved level to 6, send another report or play the haptic
// again.
TEST_F(GameFlow, SecondWinChangesNothing) {
  EX_GameManager& manager = StartLevel(4);
  manager.StartGame();
  manager.Win();
  manager.Win();
  EXPECT_EQ(manager.state, STATE::Win);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 5);
  EXPECT_THAT(analytics.reports(), ElementsAre(LevelReport{LevelProgress::Started, 5},
                                               LevelReport{LevelProgress::Completed, 5}));
  EXPECT_THAT(presets(), ElementsAre(HapticPreset::Success));
}

TEST_F(GameFlow, LoseAfterWinChangesNothing) {
  EX_GameManager& manager = StartLevel();
  manager.Win();
  manager.Lose();
  EXPECT_EQ(manager.state, STATE::Win);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
  EXPECT_THAT(analytics.reports(), ElementsAre(LevelReport{LevelProgress::Started, 1},
                                               LevelReport{LevelProgress::Completed, 1}));
}

// The first outcome stands in this order too: Win after Lose neither changes the state nor raises
// the saved 2.
TEST_F(GameFlow, LoseKeepsTheSavedLevel) {
  EX_GameManager& manager = StartLevel(2);
  manager.Lose();
  manager.Win();
  EXPECT_EQ(manager.state, STATE::Lose);
  EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
  EXPECT_THAT(analytics.reports(), ElementsAre(LevelReport{LevelProgress::Started, 3},
                                               LevelReport{LevelProgress::Failed, 3}));
  EXPECT_THAT(presets(), ElementsAre(HapticPreset::Failure));
}

// The shown number is the saved one plus 1, held at the largest int: kMax - 1 shows kMax, and so
// does kMax itself, where adding 1 would overflow. Winning saves under the same limit. Negative
// numbers count as 0, so -4 shows 1 and a win saves 1.
TEST_F(GameFlow, LevelNumberAtItsLimitsIsShownReportedAndSavedWithoutOverflow) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  struct Case {
    int saved;
    bool wins;
    int shown;
    int savedAfter;
    const char* warning;
  };
  const Case cases[] = {
      {kMax - 1, true, kMax, kMax, nullptr},
      {kMax, true, kMax, kMax, nullptr},
      {kMax, false, kMax, kMax, nullptr},
      {-4, true, 1, 1,
       "EX_LevelManager: preference \"level\" is -4, expected a whole number of 0 or more; "
       "using 0"},
      {kMin, true, 1, 1, "preference \"level\" is -2147483648"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.saved << (c.wins ? " wins" : " loses"));
    // All cases share one fixture, and the exact list of reports below would otherwise include
    // those of earlier cases.
    analytics.Clear();
    // Must exist before StartLevel, as the warning about the saved number is logged while the
    // level loads.
    engine::LogCapture log;
    EX_GameManager& manager = StartLevel(c.saved);
    for (const auto& label : EX_UIManager::Instance()->levelTxts) {
      EXPECT_EQ(label->text(), "LEVEL " + std::to_string(c.shown));
    }
    EXPECT_EQ(EX_LevelManager::Instance()->currentLevelNumber, std::max(c.saved, 0));
    manager.StartGame();
    c.wins ? manager.Win() : manager.Lose();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), c.savedAfter);
    EXPECT_THAT(analytics.reports(),
                ElementsAre(LevelReport{LevelProgress::Started, c.shown},
                            LevelReport{c.wins ? LevelProgress::Completed : LevelProgress::Failed,
                                        c.shown}));
    if (c.warning != nullptr) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.warning));
    } else {
      EXPECT_FALSE(log.Contains(engine::LogLevel::Warning, "preference \"level\""));
    }
  }
}

// With 3 stages, two calls move the index to 1 and 2 and leave the game paused, and the third
// wins. With 1 stage the first call wins at once.
TEST_F(GameFlow, NextStageWinsAfterTheLastStage) {
  for (const int stages : {1, 3}) {
    SCOPED_TRACE(stages);
    analytics.Clear();
    EX_GameManager& manager = StartLevel();
    manager.stageCount = stages;
    for (int stage = 1; stage < stages; ++stage) {
      manager.NextStage();
      EXPECT_EQ(manager.currentStageIndex, stage);
      EXPECT_EQ(manager.state, STATE::Pause);
    }
    manager.NextStage();
    EXPECT_EQ(manager.state, STATE::Win);
    EXPECT_EQ(analytics.reports().back(), (LevelReport{LevelProgress::Completed, 1}));
  }
}

TEST_F(GameFlow, BannerIsHiddenBeforeTheFirstFrame) {
  // Loads without StartLevel, which would already run the first frame; the banner has to be
  // assigned between the two.
  LoadGame();
  engine::GameObject& banner = scene().CreateGameObject("Banner");
  EX_GameManager::Instance()->Banner = &banner;
  RunFrames(1);
  EXPECT_FALSE(banner.activeSelf());
}

TEST_F(GameFlow, RagdollFreesTheLimbsAndHoldsTheRoot) {
  EX_GameManager& manager = StartLevel();
  engine::GameObject& root = scene().CreateGameObject("Character");
  engine::GameObject& arm = scene().CreateGameObject("Arm", &root.transform());
  auto& rootBody = root.AddComponent<engine::Rigidbody>();
  auto& armBody = arm.AddComponent<engine::Rigidbody>();
  auto& animator = root.AddComponent<engine::Animator>();
  // Starts the arm in the animated pose's setting, so that freeing it is a visible change.
  armBody.SetIsKinematic(true);

  // Root and limbs are switched in opposite directions: the root body becomes kinematic while the
  // arm is released to physics, and the animator stops so that it does not keep posing the limbs.
  // The reverse call flips all three.
  manager.CharacterRagdoll(root.transform());
  EXPECT_TRUE(rootBody.isKinematic());
  EXPECT_FALSE(armBody.isKinematic());
  EXPECT_FALSE(animator.enabled());

  manager.CharacterUnRagdoll(root.transform());
  EXPECT_FALSE(rootBody.isKinematic());
  EXPECT_TRUE(armBody.isKinematic());
  EXPECT_TRUE(animator.enabled());
}

}  // namespace
}  // namespace game
