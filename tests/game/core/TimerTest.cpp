/*
 * Checks that EX_TimeManager's timers count scaled game time, fire once, and can be killed or
 * completed by id through Tweens. The fixture loads the game scene first. The frame counts fit
 * steps of 1/60 second.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "game/core/EX_TimeManager.h"
#include "tests/game/core/GameSceneTest.h"

namespace game {
namespace {

class Timers : public testing::GameSceneTest {
 protected:
  Timers() {
    LoadGame();
    RunFrames(1);
  }

  // Counts how often the timer fired; the flags live in the fixture so the actions capture one
  // pointer.
  void StartTimer(float seconds, int& fired, std::string_view id = {}) {
    // The action holds a reference, so the caller's counter must outlive the timer.
    EX_TimeManager::Timer(
        seconds, [&fired] { ++fired; }, id);
  }
};

TEST_F(Timers, FireOnceAfterTheirDelayAndKeepTheKeeperInPlace) {
  int fired = 0;
  StartTimer(0.5f, fired);
  // 0.5 s is 30 frames: the checks stand at 29 and 31, which leaves a frame for rounding in the
  // summed steps.
  RunFrames(29);
  EXPECT_EQ(fired, 0);
  RunFrames(2);
  EXPECT_EQ(fired, 1);
  RunFrames(60);
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(EX_TimeManager::Instance()->transform().localPosition().x, 0.0f);
}

TEST_F(Timers, StandStillWhileTheTimeScaleIsZero) {
  int fired = 0;
  engine::Time::SetTimeScale(0.0f);
  StartTimer(0.2f, fired);
  RunFrames(120);
  EXPECT_EQ(fired, 0);

  engine::Time::SetTimeScale(1.0f);
  // 0.2 s is 12 frames, so 11 are too few and 13 enough; the 120 frames at scale 0 added nothing.
  RunFrames(11);
  EXPECT_EQ(fired, 0);
  RunFrames(2);
  EXPECT_EQ(fired, 1);
}

TEST_F(Timers, KillingAnIdDropsOnlyItsTimers) {
  int shots = 0;
  int others = 0;
  StartTimer(0.1f, shots, "haitAtack");
  StartTimer(0.2f, shots, "haitAtack");
  StartTimer(0.1f, others, "incremental");
  StartTimer(0.1f, others);

  EXPECT_EQ(engine::Tweens::Kill("haitAtack"), 2);
  RunFrames(30);
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(others, 2);
}

TEST_F(Timers, CompletingAnIdRunsItsTimersAtOnce) {
  int fired = 0;
  StartTimer(5.0f, fired, "incremental");
  StartTimer(5.0f, fired, "incremental");
  engine::Tweens::Complete("incremental");
  EXPECT_EQ(fired, 2);
  RunFrames(400);
  EXPECT_EQ(fired, 2);
}

TEST_F(Timers, PendingTimersDieWithTheSceneTheKeeperLivesIn) {
  int fired = 0;
  StartTimer(0.1f, fired);
  Reload();
  RunFrames(30);
  EXPECT_EQ(fired, 0);
}

}  // namespace
}  // namespace game
