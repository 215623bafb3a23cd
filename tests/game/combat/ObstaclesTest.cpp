/*
 * Obstacles and their movement component are driven here through whole frames, and the results are
 * read back from the runner, the run's tally, the vibrations and the sounds. A fixture puts a
 * built obstacle on the runner's path; a test then either lets her touch it or calls Interact or
 * Hit itself, which needs no contact. The tally is static and the runner lives for a whole test,
 * so a test with several rounds has to restore both between them.
 */
#include "game/combat/Obstacles.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/ObstacleModels.h"
#include "game/combat/ObstacleMovement.h"
#include "game/core/RunTally.h"
#include "tests/game/character/GorgonTest.h"

namespace game {
namespace {

using Model = ObstacleModels::Model;
using engine::HapticsCall;

// The player's runner with an obstacle of the game's own models, standing on her path.
class ObstaclesTest : public testing::GorgonTest {
 protected:
  ObstaclesTest() {
    player->runSpeed = 10.0f;
    RunFrames(1);
  }

  Obstacles& Place(Model model, float z) {
    Obstacles& obstacle = ObstacleModels::Build(scene(), nullptr, model, 10.0f);
    obstacle.transform().SetPosition({0.0f, 0.0f, z});
    return obstacle;
  }
  // The obstacle must carry a BoxCollider on its own object, since the result is dereferenced at
  // once.
  static engine::BoxCollider& Volume(Obstacles& obstacle) {
    return *obstacle.gameObject().GetComponent<engine::BoxCollider>();
  }
  static int Knocks() { return RunTally::Get(RunTally::Event::ObstacleHit); }
  // Matches kind, strength, frequency and length exactly, so other vibrations are left out and an
  // impact with any changed value counts as 0.
  int ImpactVibrations() const {
    int count = 0;
    for (const HapticsCall& call : haptics.calls()) {
      count += call.kind == HapticsCall::Kind::Constant && call.amplitude == 0.5f &&
               call.frequency == 0.1f && call.seconds == 0.2f;
    }
    return count;
  }
  // Runs frames until the seconds of game time have passed.
  void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::ceil(seconds * 60.0f))); }
};

// All three models meet the same runner in turn, each built 3 units ahead of where the last round
// left her.
TEST_F(ObstaclesTest, RunningIntoEachModelKnocksTheRunnerBackWithItsFeedback) {
  for (const Model model : {Model::Wall, Model::Spike, Model::Saw}) {
    SCOPED_TRACE(ObstacleModels::Name(model));
    // The tally, vibrations and sounds add up over time, and the checks below expect exactly one
    // of each per model.
    RunTally::Reset();
    haptics.Clear();
    audio->Clear();
    const float start = player->transform().position().z;
    Obstacles& obstacle = Place(model, start + 3.0f);
    EXPECT_TRUE(obstacle.gameObject().CompareTag(Tags::kObstacle));
    // The previous knock left ObstacleHit set and the speed below zero; without this she would
    // begin the round still knocked back.
    player->ObstacleHit = false;
    player->currentSpeed = player->runSpeed;
    SetState(EX_GameManager::STATE::Play);
    // Stops at the frame of the first knock, so the checks see the state right after it. The limit
    // of 120 frames ends the loop if no knock comes, and the assertion below then fails.
    for (int frame = 0; frame < 120 && Knocks() == 0; ++frame) RunFrames(1);
    ASSERT_EQ(Knocks(), 1);
    EXPECT_TRUE(player->ObstacleHit);
    EXPECT_LT(player->currentSpeed, 0.0f);
    EXPECT_EQ(ImpactVibrations(), 1);
    const auto plays = audio->CallsOf(engine::AudioCall::Kind::Play);
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip->name(), "Hit");
    EXPECT_EQ(plays[0].pitch, 1.0f) << "the full thud, not a bullet's knock";
    // The negative speed is checked at the knock itself, the body's velocity only after one more
    // frame.
    RunFrames(1);
    EXPECT_LT(body->velocity().z, 0.0f) << "the runner moves backwards at first";
    // Out of the way of the next model.
    SetState(EX_GameManager::STATE::Pause);
    obstacle.gameObject().SetActive(false);
  }
}

TEST_F(ObstaclesTest, RunnerInsideACountingObstacleIsCountedEveryReopeningUntilItSinks) {
  // The runner stands still inside the volume: each reopening is a new entry.
  Obstacles& obstacle = Place(Model::Spike, player->transform().position().z);
  RunFrames(2);
  // Frames add up from here: the first hit within 2, no second one by frame 5, the second by frame
  // 11, the third by frame 20 and the sunk position by frame 38.
  ASSERT_EQ(obstacle.hitCounter, 1);
  EXPECT_FALSE(Volume(obstacle).enabled());
  RunSeconds(0.05f);
  EXPECT_EQ(obstacle.hitCounter, 1) << "a touch while the volume is off is not counted";
  RunSeconds(0.1f);
  EXPECT_EQ(obstacle.hitCounter, 2);
  RunSeconds(0.15f);
  ASSERT_EQ(obstacle.hitCounter, 3);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(obstacle.transform().position().y, Obstacles::kSunkY);
  // A further 60 frames are far longer than the earlier gaps between hits, so a volume that opened
  // again would raise the counter.
  RunSeconds(1.0f);
  EXPECT_EQ(obstacle.hitCounter, 3) << "a sunk obstacle stays closed";
  EXPECT_FALSE(Volume(obstacle).enabled());
  EXPECT_EQ(Knocks(), 3);
}

TEST_F(ObstaclesTest, ObstacleThatDoesNotCountKnocksBackOnEveryEntryAndStands) {
  Obstacles& obstacle = Place(Model::Wall, 50.0f);
  obstacle.DestroyOnHit = false;
  // Five entries go past the three after which the counting obstacle above sinks.
  for (int entry = 0; entry < 5; ++entry) obstacle.Interact();
  EXPECT_EQ(obstacle.hitCounter, 0);
  EXPECT_TRUE(Volume(obstacle).enabled());
  EXPECT_EQ(Knocks(), 5);
  EXPECT_EQ(ImpactVibrations(), 5);
  // Sinking takes time to show, so the height is checked only after a second has passed.
  RunSeconds(1.0f);
  EXPECT_FLOAT_EQ(obstacle.transform().position().y, 0.0f);
}

struct TravelCase {
  const char* name;
  float yawDegrees;
  // The z part is a signed distance along the object's own forward axis: 5 at a yaw of 180 degrees
  // ends at -5 in the world.
  glm::vec3 movementDir;
  float movementTimeX;
  // Where the object should end along world z, within a physics step of travel.
  float endZ;
};

TEST_F(ObstaclesTest, HitMovementEndsAfterItsDistanceWhicheverWayTheObjectIsTurned) {
  // What a speed of 10 covers in one physics step; with a step of 0.02 s that would be 0.2.
  const float step = 10.0f * engine::Time::fixedDeltaTime();
  const std::vector<TravelCase> cases = {
      {"forward", 0.0f, {0, 0, 5}, 1.0f, 5.0f},
      {"backwards by a negative distance", 0.0f, {0, 0, -5}, 1.0f, -5.0f},
      {"turned to face backwards", 180.0f, {0, 0, 5}, 1.0f, -5.0f},
      {"swing of no length of time", 0.0f, {2, 0, 5}, 0.0f, 5.0f},
  };
  for (const TravelCase& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& object = scene().CreateGameObject("Moving");
    object.transform().SetPosition({0.0f, 0.0f, 100.0f});
    object.transform().SetEulerAngles({0.0f, c.yawDegrees, 0.0f});
    auto& movement = object.AddComponent<ObstacleMovement>();
    movement.hasHitMovement = true;
    movement.movementDir = c.movementDir;
    movement.movementSpeedZ = 10.0f;
    movement.movementTimeX = c.movementTimeX;
    RunFrames(1);
    movement.Hit();
    // 5 units at speed 10 take about half a second, so a second leaves ample time to finish.
    RunSeconds(1.0f);
    ASSERT_TRUE(movement.isDistanceComplete);
    const glm::vec3 end = object.transform().position();
    EXPECT_NEAR(end.z - 100.0f, c.endZ, step);
    // With the check above, this puts the end past 5 but by no more than one step: travel stops on
    // the step that passes the distance.
    EXPECT_GT(std::abs(end.z - 100.0f), std::abs(c.endZ)) << "it travels the whole distance";
    // The sideways swing must leave no offset behind. A swing time of 0 must not give NaN either,
    // which would fail here.
    EXPECT_NEAR(end.x, 0.0f, 1e-5f);
    movement.Hit();
    RunSeconds(1.0f);
    EXPECT_EQ(object.transform().position(), end) << "a further hit does not restart it";
  }
}

TEST_F(ObstaclesTest, IdleSwingFollowsTheGameClockToAndFromItsTarget) {
  engine::GameObject& object = scene().CreateGameObject("Swinging");
  object.transform().SetPosition({1.0f, 0.5f, 40.0f});
  auto& movement = object.AddComponent<ObstacleMovement>();
  movement.hasIdleMovement = true;
  movement.target = {2.0f, 7.0f, 0.0f};
  movement.targetTime = 1.0f;
  // Until its first physics step the object stands where it was put.
  RunFrames(3);
  // 150 frames are 2.5 s, more than one whole swing of 2 s there and back.
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    // The factor is taken at the physics clock, because the object moves in physics steps and not
    // once per drawn frame.
    const float k = ObstacleMovement::SwingFactor(engine::Time::fixedTime(), 1.0f);
    // The target is an offset from the start: x runs from 1 to 1 + 2 = 3 and back. Its y of 7 is
    // not used, so the height stays exactly 0.5.
    ASSERT_NEAR(object.transform().position().x, 1.0f + 2.0f * k, 1e-4f) << frame;
    ASSERT_EQ(object.transform().position().y, 0.5f);
  }
  // The loop above takes its expected values from SwingFactor itself, so these fixed points are
  // what pins the factor's own shape.
  EXPECT_FLOAT_EQ(ObstacleMovement::SwingFactor(0.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(ObstacleMovement::SwingFactor(1.0f, 1.0f), 1.0f);
  EXPECT_FLOAT_EQ(ObstacleMovement::SwingFactor(1.5f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(ObstacleMovement::SwingFactor(2.0f, 1.0f), 0.0f);
}

}  // namespace
}  // namespace game
