/*
 * Runs the transform shortcuts, from moves and turns to jumps and shakes, on real scene objects
 * and reads back the pose. A test starts tweens, steps time with Advance and compares world or
 * local values; since the camera hangs under a turned and raised rig, mixing up the two spaces
 * gives wrong numbers. Poses on the way are compared within a tolerance, but several ends must
 * match exactly so that repeated effects cannot drift.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::testing {
namespace {

// A rig turned a quarter about y and raised, carrying a camera, so world and local differ.
class TransformTweens : public TweenTest {
 protected:
  // The turn is about y, so the camera's world y is simply 5 + 2 = 7, while its world x and z
  // depend on the rig's rotation.
  TransformTweens() {
    rig.SetPosition({10.0f, 5.0f, 0.0f});
    rig.SetRotation(EulerToQuaternion({0.0f, 90.0f, 0.0f}));
    camera.SetLocalPosition({1.0f, 2.0f, 3.0f});
  }

  static void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
  }
  // The same rotation (q and -q are one rotation).
  static void ExpectSameRotation(const glm::quat& actual, const glm::quat& expected) {
    // The dot product of two unit quaternions is the cosine of half the angle between them, so a
    // size of 1 means no difference.
    EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-6f);
  }

  Scene scene;
  // Declaration order matters here: the scene comes first, then the rig, then the camera that is
  // created as its child.
  Transform& rig = scene.CreateGameObject("rig").transform();
  Transform& camera = scene.CreateGameObject("camera", &rig).transform();
};

TEST_F(TransformTweens, WorldAndLocalMovesReachTheirEnds) {
  Tweens::Move(camera, {0.0f, 0.0f, 7.0f}, 1.0f);
  Advance(0.5f, 2);
  ExpectNear(camera.position(), {0.0f, 0.0f, 7.0f}, 1e-5f);

  Tweens::LocalMove(camera, {1.0f, 2.0f, 3.0f}, 1.0f);
  Advance(1.0f);
  // A local end is stored as given and can be compared exactly. The world end above passes through
  // the rig's transform and back, so it needs a tolerance.
  EXPECT_EQ(camera.localPosition(), glm::vec3(1.0f, 2.0f, 3.0f));
}

TEST_F(TransformTweens, SingleAxisMovesRunSideBySide) {
  Tweens::LocalMoveX(camera, -4.0f, 1.0f);
  Tweens::LocalMoveZ(camera, 9.0f, 0.5f);
  // World y depends on local y alone, because the rig turns only about y. Each tween must write
  // just its own axis; otherwise the x and y moves would disturb z after its tween ends at 0.5 s.
  Tweens::MoveY(camera, 0.0f, 1.0f);
  Advance(0.25f, 4);
  EXPECT_NEAR(camera.localPosition().x, -4.0f, 1e-5f);
  EXPECT_NEAR(camera.localPosition().z, 9.0f, 1e-5f);
  EXPECT_NEAR(camera.position().y, 0.0f, 1e-5f);
}

TEST_F(TransformTweens, TimersOnOneKeeperRunSideBySideAndLeaveItAtZero) {
  Transform& keeper = scene.CreateGameObject("keeper").transform();
  std::vector<int> fired;
  for (int i = 3; i >= 1; --i) {
    // A move to where the keeper already stands serves as a timer. The longest is started first,
    // so the order 1, 2, 3 can only come from the durations.
    Tweens::MoveX(keeper, 0.0f, 0.1f * i).OnComplete([&fired, i] { fired.push_back(i); });
  }
  Advance(0.05f, 7);
  EXPECT_EQ(fired, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(keeper.position(), glm::vec3(0.0f));
}

TEST_F(TransformTweens, RotateTakesTheShortestWay) {
  // The rig faces yaw 90; to yaw 330 the short way is back through 30, not on through 210.
  Tweens::Rotate(camera, glm::vec3(0.0f, 330.0f, 0.0f), 1.0f).SetEase(Ease::Linear);
  Advance(0.5f);
  // From 90 back to -30 is 120 degrees, so halfway is 60 degrees back, at 30.
  ExpectSameRotation(camera.rotation(), EulerToQuaternion({0.0f, 30.0f, 0.0f}));
  Advance(0.5f);
  ExpectSameRotation(camera.rotation(), EulerToQuaternion({0.0f, 330.0f, 0.0f}));

  const glm::quat end = EulerToQuaternion({20.0f, -60.0f, 0.0f});
  Tweens::LocalRotate(camera, end, 1.0f);
  Advance(1.0f);
  ExpectSameRotation(camera.localRotation(), end);
}

TEST_F(TransformTweens, RelativeEulerRotateTurnsByTheAnglesEvenPastHalfATurn) {
  const glm::quat start = camera.rotation();
  Tweens::Rotate(camera, glm::vec3(0.0f, 360.0f, 0.0f), 1.0f).SetRelative().SetEase(Ease::Linear);
  Advance(0.5f);
  // A full turn and no turn are the same rotation, so blending between end rotations would not
  // move at all. The angles themselves have to be interpolated, giving 180 at halfway, and are
  // applied in front of the start rotation, about the world axis.
  ExpectSameRotation(camera.rotation(), EulerToQuaternion({0.0f, 180.0f, 0.0f}) * start);
  Advance(0.5f);
  ExpectSameRotation(camera.rotation(), start);
}

TEST_F(TransformTweens, RelativeYoyoScalePunchReturnsExactlyToTheStartScale) {
  camera.SetLocalScale(glm::vec3(1.0f));
  // Relative makes 0.075 an offset, so the first loop goes from 1 to 1.075 and the second comes
  // back.
  Tweens::Scale(camera, 0.075f, 0.075f).SetRelative().SetLoops(2, LoopType::Yoyo);
  Advance(0.075f);
  ExpectNear(camera.localScale(), glm::vec3(1.075f), 1e-6f);
  Advance(0.075f);
  // Exact, because a small remainder would add up over many punches.
  EXPECT_EQ(camera.localScale(), glm::vec3(1.0f));
}

TEST_F(TransformTweens, JumpPeaksAboveThePathAndLandsOnTheEnd) {
  // Puts the rig at the identity, so that the heights below can be read straight from the numbers.
  rig.SetPosition({0.0f, 0.0f, 0.0f});
  rig.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  camera.SetPosition({0.0f, 1.0f, 0.0f});
  const glm::vec3 end(4.0f, 1.0f, 2.0f);
  Tweens::Jump(camera, end, 2.0f, 1, 1.0f);
  float peak = camera.position().y;
  for (int i = 0; i < 100; ++i) {
    Advance(0.01f);
    peak = std::max(peak, camera.position().y);
    // Step 49 ends at 0.5 s, the top of the single hop. Start and end both have height 1, so the
    // top is 1 + 2 = 3, and no other step may go higher.
    if (i == 49) {
      EXPECT_NEAR(camera.position().y, 3.0f, 1e-5f);
    }
  }
  EXPECT_NEAR(peak, 3.0f, 1e-5f);
  EXPECT_EQ(camera.position(), end);
}

TEST_F(TransformTweens, LocalJumpWithTwoHopsTouchesThePathBetweenThem) {
  // Start and end both have a local y of 2, so the path is level. Each hop takes 0.5 s, with the
  // first top at 0.25 s and the touch between the hops at 0.5 s.
  Tweens::LocalJump(camera, {0.0f, 2.0f, 0.0f}, 5.0f, 2, 1.0f).SetEase(Ease::Linear);
  Advance(0.25f);
  EXPECT_NEAR(camera.localPosition().y, 2.0f + 5.0f, 1e-5f);
  Advance(0.25f);
  EXPECT_NEAR(camera.localPosition().y, 2.0f, 1e-5f);
  Advance(0.5f);
  EXPECT_EQ(camera.localPosition(), glm::vec3(0.0f, 2.0f, 0.0f));
}

TEST_F(TransformTweens, ShakesMoveAboutTheStartAndEndExactlyThere) {
  const glm::vec3 startPosition = camera.localPosition();
  const glm::quat startRotation = camera.localRotation();
  Tweens::ShakePosition(camera, 0.3f, 0.2f, 40, 90.0f);
  Tweens::ShakeRotation(camera, 0.5f, 5.0f, 40, 90.0f);
  float largest = 0.0f;
  // These 29 steps last about 0.48 s, so the 0.3 s position shake is over while the 0.5 s rotation
  // shake still runs.
  for (int i = 0; i < 29; ++i) {
    Advance(1.0f / 60.0f);
    largest = std::max(largest, glm::length(camera.localPosition() - startPosition));
  }
  EXPECT_GT(largest, 0.05f);
  // The strength limits each axis separately, so the longest offset is the diagonal, 0.2 *
  // sqrt(3), or about 0.35.
  EXPECT_LE(largest, 0.2f * std::sqrt(3.0f) + 1e-5f);
  EXPECT_EQ(camera.localPosition(), startPosition);
  Advance(1.0f / 60.0f, 20);
  ExpectSameRotation(camera.localRotation(), startRotation);
  EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TransformTweens, CompletingAShakeEndsAtItsStart) {
  const glm::vec3 start = camera.localPosition();
  Tweens::ShakePosition(camera, 1.0f, glm::vec3(1.0f, 0.0f, 1.0f), 20, 180.0f);
  Advance(0.3f);
  // Without this the final check would prove nothing, as the camera might not have left its start.
  ASSERT_NE(camera.localPosition(), start);
  EXPECT_EQ(Tweens::Complete(camera), 1);
  EXPECT_EQ(camera.localPosition(), start);
}

TEST_F(TransformTweens, ShakeWithoutRandomnessSwingsOnOneLine) {
  const glm::vec3 start = camera.localPosition();
  Tweens::ShakePosition(camera, 1.0f, 1.0f, 10, 0.0f).SetEase(Ease::Linear);
  Advance(0.07f);
  const glm::vec3 first = camera.localPosition() - start;
  // Thirteen steps of 0.07 s make 0.91 s in all, so the shake is still running at every check.
  for (int i = 0; i < 12; ++i) {
    Advance(0.07f);
    const glm::vec3 offset = camera.localPosition() - start;
    // The cross product vanishes when both offsets lie on one line, whether they point the same
    // way or opposite ways.
    EXPECT_NEAR(glm::length(glm::cross(first, offset)), 0.0f, 1e-4f);
  }
}

TEST_F(TransformTweens, SameSeedGivesTheSameShake) {
  const glm::vec3 start = camera.localPosition();
  std::vector<glm::vec3> runs[2];
  for (auto& run : runs) {
    // Seeding again before each run restarts the random sequence; the second shake would otherwise
    // draw on from where the first stopped.
    manager.SetSeed(42);
    Tweens::ShakePosition(camera, 0.5f, 1.0f);
    for (int i = 0; i < 10; ++i) {
      Advance(0.05f);
      run.push_back(camera.localPosition() - start);
    }
  }
  EXPECT_EQ(runs[0], runs[1]);
}

TEST_F(TransformTweens, DestroyedTransformIsNeverTouchedAgain) {
  GameObject& doomed = scene.CreateGameObject("doomed");
  int completions = 0;
  Tweens::LocalMoveY(doomed.transform(), 3.0f, 1.0f).OnComplete([&] { ++completions; });
  Advance(0.25f);
  scene.Destroy(doomed);
  // Asked between Destroy and EndFrame: the tween must count as gone at once, not only after the
  // frame's end.
  EXPECT_FALSE(Tweens::IsTweening(doomed.transform()));
  scene.EndFrame();
  Advance(1.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(manager.activeCount(), 0);
}

}  // namespace
}  // namespace engine::testing
