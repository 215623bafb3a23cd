#include "game/combat/Traps.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

namespace game {
namespace {

using Mode = Phase::Mode;

Phase Step(Mode mode, glm::vec3 vector, float time, float delay) {
  return {mode, vector, time, engine::Ease::Linear, delay};
}

// A trap standing at the origin, its steps and start delay set before its first frame.
class TrapsTest : public engine::testing::EngineTest {
 protected:
  Traps& Place(std::vector<Phase> steps, float startDelay = 0.0f) {
    Traps& trap = scene().CreateGameObject("Trap").AddComponent<Traps>();
    trap.Phases = std::move(steps);
    trap.startDelay = startDelay;
    return trap;
  }
  // Runs frames until the game time since the trap's first frame reaches seconds.
  void RunUntil(float seconds) {
    const int frame = static_cast<int>(std::lround(seconds * 60.0f));
    RunFrames(frame - m_frames);
    m_frames = frame;
  }
  // Where the trap's forward axis points.
  static glm::vec3 Facing(const Traps& trap) {
    return trap.transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
  }

 private:
  int m_frames = 0;
};

struct Sample {
  float seconds;
  float y;
};

TEST_F(TrapsTest, MoveLoopRunsItsStepsInOrderWithTheirHoldsAndStartsAgain) {
  const Traps& trap = Place(
      {Step(Mode::Move, {0, 2, 0}, 1.0f, 0.5f), Step(Mode::Move, {0, -2, 0}, 1.0f, 0.5f)}, 0.5f);
  // Waits 0.5 s, rises in 1 s, holds 0.5 s, falls in 1 s, holds 0.5 s, and again from 3.5 s.
  const std::vector<Sample> samples = {
      {0.45f, 0.0f}, {1.0f, 1.0f}, {1.5f, 2.0f},  {1.95f, 2.0f}, {2.5f, 1.0f}, {3.0f, 0.0f},
      {3.45f, 0.0f}, {4.0f, 1.0f}, {4.95f, 2.0f}, {5.5f, 1.0f},  {6.2f, 0.0f},
  };
  for (const Sample& sample : samples) {
    RunUntil(sample.seconds);
    SCOPED_TRACE(sample.seconds);
    // Each hand-over between tweens costs at most a frame.
    EXPECT_NEAR(trap.transform().position().y, sample.y, 0.15f);
    EXPECT_EQ(trap.transform().position().x, 0.0f);
  }
  EXPECT_EQ(trap.phaseCount, 2) << "the second step of the second loop runs";
}

TEST_F(TrapsTest, QuarterTurnWithoutHoldTurnsOnWithoutPausing) {
  const Traps& trap = Place({Step(Mode::Rotate, {0, 90, 0}, 1.0f, 0.0f)});
  RunFrames(1);  // the start delay of 0 ends on the first update
  RunFrames(60);
  EXPECT_NEAR(Facing(trap).x, 1.0f, 1e-3f) << "a quarter turn about the world vertical";
  // Ten quarter turns in 10 s: a still frame at each hand-over would leave it 13 degrees short.
  RunFrames(540);
  EXPECT_NEAR(Facing(trap).z, -1.0f, 1e-3f);
  EXPECT_NEAR(Facing(trap).x, 0.0f, 0.02f);
}

TEST_F(TrapsTest, StepsOfNoLengthRunOnePerUpdate) {
  const Traps& trap =
      Place({Step(Mode::Move, {1, 0, 0}, 0.0f, 0.0f), Step(Mode::Move, {10, 0, 0}, 0.0f, 0.0f),
             Step(Mode::Move, {100, 0, 0}, 0.0f, 0.0f)});
  RunFrames(1);  // the start delay of 0 ends on the first update
  const std::vector<float> xs = {1, 11, 111, 112, 122, 222, 223};
  for (const float x : xs) {
    RunFrames(1);
    EXPECT_EQ(trap.transform().position().x, x);
  }
}

TEST_F(TrapsTest, ExplodeEndsTheLoopAfterTheStepsBeforeIt) {
  const Traps& trap =
      Place({Step(Mode::Move, {1, 0, 0}, 0.5f, 0.5f), Step(Mode::Explode, {0, 0, 0}, 0.0f, 0.0f),
             Step(Mode::Move, {5, 0, 0}, 0.5f, 0.5f)});
  RunUntil(0.6f);
  EXPECT_EQ(trap.transform().position().x, 1.0f);
  RunUntil(5.0f);
  EXPECT_EQ(trap.transform().position().x, 1.0f);
  EXPECT_FALSE(engine::Tweens::IsTweening(trap.transform())) << "nothing runs any more";
  EXPECT_EQ(trap.phaseCount, 2);
}

TEST_F(TrapsTest, AnEmptyLoopNeverMoves) {
  const Traps& trap = Place({}, 0.0f);
  RunUntil(3.0f);
  EXPECT_EQ(trap.transform().position(), glm::vec3(0.0f));
  EXPECT_FALSE(engine::Tweens::IsTweening(trap.transform()));
}

}  // namespace
}  // namespace game
