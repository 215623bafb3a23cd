/*
 * Checks the values that animation writes to transforms and the curves these come from. The
 * animator tests set up a machine of two states, advance it by known steps and read positions,
 * scales and turns back from the hips, head and character. They cover undriven values,
 * cross-fades, stopping and resuming, and bones found through the avatar. The curve tests at the
 * end call KeyframeCurve directly and need no scene.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace engine::testing {
namespace {

using Target = AnimationClip::Target;

class AnimatorPose : public AnimatorTest {
 protected:
  // A machine of the given states, the first the default, with a one-second cross-fade from
  // "A" to "B" on the trigger "Go".
  void Use(std::shared_ptr<const AnimationClip> a, std::shared_ptr<const AnimationClip> b) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddTrigger("Go");
    controller->AddState("A", std::move(a));
    controller->AddState("B", std::move(b));
    controller->AddTransition(
        "A", {.to = "B", .conditions = {AnimatorCondition::If("Go")}, .duration = 1.0f});
    animator.SetRuntimeController(controller);
  }
  // The angle carries no direction, so the sign comes from the axis: a turn of -90 degrees about y
  // reads as 90 about an axis with y = -1. For no rotation glm gives an axis with y = 0, and the
  // result is 0. The value is meaningful for turns about y alone.
  static float TurnAboutY(const Transform& transform) {
    return glm::degrees(glm::angle(transform.localRotation())) *
           glm::sign(glm::axis(transform.localRotation()).y);
  }
};

TEST_F(AnimatorPose, CurvesDriveTheirValuesAndLeaveTheOthers) {
  auto clip = std::make_shared<AnimationClip>("Bob", 2.0f, false);
  clip->AddCurve(Target::Bone(HumanBodyBones::Hips), AnimatedProperty::LocalPositionY,
                 KeyframeCurve({{0.0f, 0.0f}, {2.0f, 4.0f}}));
  clip->AddCurve(Target::Path("Hips/Head"), AnimatedProperty::UniformScale, Constant(3.0f));
  clip->AddCurve(Target::Path(""), AnimatedProperty::LocalEulerY, Constant(90.0f));
  hips.SetLocalPosition({5.0f, 0.0f, 6.0f});
  Use(clip, nullptr);

  // The curve climbs from 0 to 4 in 2 s, so 0.5 s gives y = 1. It drives y alone, so x and z keep
  // the 5 and 6 set above.
  Advance(0.5f);
  EXPECT_EQ(hips.localPosition(), glm::vec3(5.0f, 1.0f, 6.0f));
  EXPECT_EQ(head.localScale(), glm::vec3(3.0f));
  EXPECT_NEAR(TurnAboutY(character.transform()), 90.0f, 1e-3f);
  Advance(5.0f);  // a clip that does not loop holds its end
  EXPECT_EQ(hips.localPosition(), glm::vec3(5.0f, 4.0f, 6.0f));
}

TEST_F(AnimatorPose, CrossFadeBlendsAndUndrivenValuesReturnToRest) {
  auto a = HoldHipsX("A", 0.0f);
  a->AddCurve(Target::Bone(HumanBodyBones::Hips), AnimatedProperty::LocalEulerY, Constant(90.0f));
  Use(a, HoldHipsX("B", 10.0f));
  Advance(0.1f);
  EXPECT_NEAR(TurnAboutY(hips), 90.0f, 1e-3f);

  animator.SetTrigger("Go");
  // Half of the one-second fade: x lies midway between 0 and 10. B has no curve for the turn, so
  // that fades from 90 degrees towards the rest pose and stands at 45.
  Advance(0.5f);
  EXPECT_TRUE(animator.IsInTransition());
  EXPECT_TRUE(animator.IsInState("A"));  // the state being left, until the fade ends
  EXPECT_NEAR(hips.localPosition().x, 5.0f, 1e-5f);
  EXPECT_NEAR(TurnAboutY(hips), 45.0f, 1e-3f);
  Advance(0.5f);
  EXPECT_FALSE(animator.IsInTransition());
  EXPECT_TRUE(animator.IsInState("B"));
  EXPECT_EQ(hips.localPosition().x, 10.0f);
  EXPECT_NEAR(glm::angle(hips.localRotation()), 0.0f, 1e-3f);
}

TEST_F(AnimatorPose, StoppedAnimatorHoldsThePoseAndTime) {
  auto clip = std::make_shared<AnimationClip>("Slide", 1.0f, false);
  clip->AddCurve(Target::Bone(HumanBodyBones::Hips), AnimatedProperty::LocalPositionX,
                 KeyframeCurve({{0.0f, 0.0f}, {1.0f, 1.0f}}));
  Use(clip, nullptr);
  Advance(0.25f);

  animator.SetEnabled(false);  // a ragdoll: the bodies own the pose now
  hips.SetLocalPosition({7.0f, 0.0f, 0.0f});
  Advance(0.25f);
  EXPECT_EQ(hips.localPosition().x, 7.0f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);

  // The animator is enabled again but its object is inactive, which must stop it just the same.
  animator.SetEnabled(true);
  character.SetActive(false);
  Advance(0.25f);
  EXPECT_EQ(hips.localPosition().x, 7.0f);
  character.SetActive(true);
  Advance(0.25f);
  // The two stopped passes do not count: 0.25 before and 0.25 after make 0.5. The animation also
  // takes the hips back from the 7 set by hand.
  EXPECT_FLOAT_EQ(hips.localPosition().x, 0.5f);
}

TEST_F(AnimatorPose, BonesResolveThroughTheAvatar) {
  EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Hips), &hips);
  EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Head), &head);
  EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::LeftHand), nullptr);  // unmapped

  // Replaces the fixture's avatar. The scene has Hips/Head but no Neck between them, so the head
  // no longer resolves.
  Avatar avatar;
  avatar.SetBonePath(HumanBodyBones::Head, "Hips/Neck/Head");
  animator.SetAvatar(avatar);
  EXPECT_EQ(animator.GetBoneTransform(HumanBodyBones::Head), nullptr);  // no such path

  auto clip = std::make_shared<AnimationClip>("Nod", 1.0f, true);
  clip->AddCurve(Target::Bone(HumanBodyBones::Head), AnimatedProperty::LocalEulerX,
                 Constant(20.0f));
  // Capture starts before the controller is set, so the warning is caught whether setting or
  // advancing raises it.
  LogCapture log;
  Use(clip, nullptr);
  Advance(0.1f);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "drives bone Head, which is not there"));
}

TEST(KeyframeCurve, InterpolatesBetweenKeysAndHoldsBeyondThem) {
  // The keys are given out of order; evaluation must treat them as sorted by time.
  const KeyframeCurve linear({{1.0f, 2.0f}, {0.0f, 0.0f}, {3.0f, 2.0f}});
  const KeyframeCurve smooth({{0.0f, 0.0f}, {1.0f, 1.0f}}, KeyframeCurve::Interpolation::Smooth);
  struct Case {
    // A reference, so the curves must outlive the table.
    const KeyframeCurve& curve;
    float time;
    float value;
  };
  // Linear at 0.5 lies halfway from 0 to 2, giving 1. Smooth at 0.25 eases as 3t² - 2t³, which is
  // 0.1875 - 0.03125 = 0.15625. Times outside the keys give the nearest end value.
  const Case cases[] = {
      {linear, -1.0f, 0.0f}, {linear, 0.5f, 1.0f},      {linear, 2.0f, 2.0f},
      {linear, 9.0f, 2.0f},  {smooth, 0.25f, 0.15625f}, {smooth, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(c.curve.Evaluate(c.time), c.value) << "at " << c.time;
  }
  // A curve without keys evaluates to 0.
  EXPECT_EQ(KeyframeCurve().Evaluate(1.0f), 0.0f);
}

TEST(KeyframeCurve, SmoothKeysPassThroughWithNeighbourSlopes) {
  // Keys on a straight line: Catmull-Rom slopes keep the middle segment straight.
  KeyframeCurve curve({{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 2.0f}, {3.0f, 3.0f}},
                      KeyframeCurve::Interpolation::Smooth);
  // The slope at key 1 is (2 - 0) / 2 = 1, and likewise 1 at key 2, so the segment between them is
  // straight.
  EXPECT_FLOAT_EQ(curve.Evaluate(1.5f), 1.5f);
  curve.AddKey({2.0f, 5.0f});  // replaces the key at 2
  EXPECT_EQ(curve.keys().size(), 4u);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.0f), 5.0f);
}

}  // namespace
}  // namespace engine::testing
