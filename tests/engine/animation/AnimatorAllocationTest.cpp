/*
 * Checks that a warmed-up animator runs its frames without touching the heap, by comparing the
 * allocation counter before and after a stretch of frames. The controller moves between a looping
 * and a single-pass clip, so that curves, events, a trigger and cross-fades take part in the
 * measured stretch. The first frame must come before the first reading.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/engine/animation/AnimatorFixture.h"
#include "tests/support/AllocationCounter.h"

namespace engine::testing {
namespace {

using AnimatorAllocations = AnimatorTest;

TEST_F(AnimatorAllocations, FramesWithEventsTransitionsAndFadesAllocateNothing) {
  using Target = AnimationClip::Target;
  auto run = std::make_shared<AnimationClip>("Run", 0.5f, true);
  run->AddCurve(Target::Bone(HumanBodyBones::Hips), AnimatedProperty::LocalPositionY,
                KeyframeCurve({{0.0f, 0.0f}, {0.25f, 0.2f}, {0.5f, 0.0f}},
                              KeyframeCurve::Interpolation::Smooth));
  run->AddCurve(Target::Bone(HumanBodyBones::Head), AnimatedProperty::LocalEulerX,
                KeyframeCurve({{0.0f, -5.0f}, {0.5f, 5.0f}}));
  run->AddEvent(0.25f, "Step");
  auto spin = std::make_shared<AnimationClip>("Spin", 1.0f, false);
  spin->AddCurve(Target::Path(""), AnimatedProperty::UniformScale, Constant(1.5f));
  auto controller = std::make_shared<AnimatorController>();
  controller->AddTrigger("Spin");
  controller->AddState("Run", run);
  controller->AddState("Spin", spin);
  controller->AddTransition(
      "Run", {.to = "Spin", .conditions = {AnimatorCondition::If("Spin")}, .duration = 0.2f});
  controller->AddTransition("Spin", {.to = "Run", .hasExitTime = true, .duration = 0.2f});
  int steps = 0;
  int* counter = &steps;
  animator.AddEventHandler("Step", events, [counter] { ++*counter; });
  animator.SetRuntimeController(controller);
  Advance(1.0f / 60.0f);  // binds the clips

  const std::uint64_t before = AllocationCounter::count();
  for (int second = 0; second < 3; ++second) {
    animator.SetTrigger("Spin");
    // 120 frames of 1/60 s give each trigger two seconds, six in all for the three rounds.
    Advance(1.0f / 60.0f, 120);
  }
  // The difference is taken before the checks, so that what the test macros allocate is not
  // counted.
  const std::uint64_t allocations = AllocationCounter::count() - before;
  EXPECT_EQ(allocations, 0u);
  // Proves that events did fire, since a machine standing still would allocate nothing either.
  EXPECT_GT(steps, 3);
}

}  // namespace
}  // namespace engine::testing
