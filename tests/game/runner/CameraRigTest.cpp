/*
 * Checks the camera rig's two separate jobs: following the runner, and moving the camera between
 * poses. Following is tested by calling FixedUpdate directly, so the number of steps is exact.
 * Glides and shakes are tweens on the camera itself and need whole frames to pass. The two meet
 * only in that the camera hangs in the rig, which is why poses are compared in local positions.
 */
#include "game/runner/EX_CameraManager.h"

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/runner/CameraRig.h"
#include "tests/support/GameTest.h"

namespace game {
namespace {

using CameraState = EX_CameraManager::CameraState;

// The game scene's camera rig following a bare target.
class CameraRigTest : public testing::GameTest {
 protected:
  // The target is a plain object that moves only when a test moves it, so all other motion seen is
  // the rig's.
  CameraRigTest() {
    target = &scene().CreateGameObject("Runner").transform();
    rig = &scene().CreateGameObject("CameraManager").AddComponent<EX_CameraManager>();
    CameraRig::Build(scene(), *rig, *target);
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) rig->FixedUpdate();
  }
  glm::vec3 RigPosition() const { return rig->CameraParent->position(); }
  // Poses are looked up by the state's number, so the list must reach as far as the state asked
  // for.
  const engine::Transform& Pose(CameraState state) const {
    return *rig->CameraPositions[static_cast<std::size_t>(state)];
  }

  engine::Transform* target;
  EX_CameraManager* rig;
};

TEST_F(CameraRigTest, SideRangeIsAsymmetric) {
  target->SetPosition({5.0f, 0.0f, 0.0f});
  // Each step closes 0.35 of the gap. After 60 steps only 0.65^60, about 6e-12 of it, remains, so
  // the limits can be compared exactly.
  Steps(60);
  EXPECT_EQ(RigPosition().x, 3.0f);
  target->SetPosition({-5.0f, 0.0f, 0.0f});
  Steps(60);
  EXPECT_EQ(RigPosition().x, -3.5f);
}

TEST_F(CameraRigTest, RunDirectionIsLockedWhileSideAndHeightLag) {
  target->SetPosition({2.0f, 1.0f, 10.0f});
  Steps(1);
  EXPECT_EQ(RigPosition().z, 10.0f);
  // One step covers 0.35 of the way: 2 * 0.35 = 0.7 sideways and 1 * 0.35 = 0.35 in height. The
  // run direction jumps the full 10, so the camera never falls behind.
  EXPECT_FLOAT_EQ(RigPosition().x, 0.7f);
  EXPECT_FLOAT_EQ(RigPosition().y, 0.35f);
  rig->canFollow = false;
  target->SetPosition({0.0f, 0.0f, 20.0f});
  Steps(1);
  EXPECT_EQ(RigPosition().z, 10.0f);
}

TEST_F(CameraRigTest, GlidesToThePoseOfTheState) {
  rig->ChangeCamState(CameraState::Phase, 0.35f);
  EXPECT_EQ(rig->currentCameraState, CameraState::Phase);
  // A glide of 0.35 s takes 21 frames, so it is unfinished after 10 and done after 22.
  RunFrames(10);
  EXPECT_NE(rig->Camera->localPosition(), Pose(CameraState::Phase).localPosition());
  RunFrames(12);
  EXPECT_EQ(rig->Camera->localPosition(), Pose(CameraState::Phase).localPosition());
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // ignored.
  EXPECT_NEAR(
      std::abs(glm::dot(rig->Camera->localRotation(), Pose(CameraState::Phase).localRotation())),
      1.0f, 1e-5f);
}

TEST_F(CameraRigTest, ShakeDuringAGlideSnapsToThePoseThenShakesBackToIt) {
  rig->ChangeCamState(CameraState::Run, 0.35f);
  RunFrames(5);
  rig->CamShake(0.3f, 0.2f, 40, 90);
  const glm::vec3 pose = Pose(CameraState::Run).localPosition();
  // The glide ends at once in its final pose, so the shake has a fixed point to return to.
  EXPECT_EQ(rig->Camera->localPosition(), pose);
  RunFrames(6);
  const glm::vec3 shaken = rig->Camera->localPosition();
  EXPECT_GT(glm::distance(shaken, pose), 0.0f);
  // A strength of 0.2 on all three axes gives at most 0.2 * 1.732, so 1.75 leaves a little room
  // for rounding. The shake lasts 18 frames, and 20 have passed by the last check.
  EXPECT_LE(glm::distance(shaken, pose), 0.2f * 1.75f);
  RunFrames(14);
  EXPECT_EQ(rig->Camera->localPosition(), pose);
}

TEST_F(CameraRigTest, StateWithoutAPoseIsRefused) {
  // Leaves only poses 0 and 1, so state 3 has none. The camera must then stay put, with no tween
  // started.
  rig->CameraPositions.resize(2);
  engine::LogCapture log;
  rig->ChangeCamState(CameraState::Phase, 0.35f);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "no camera pose for state 3"));
  EXPECT_EQ(engine::Tweens::Count(*rig->Camera), 0);
}

}  // namespace
}  // namespace game
