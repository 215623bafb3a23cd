#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTest.h"
#include "tests/support/AllocationCounter.h"

namespace engine::testing {
namespace {

using TweenAllocations = TweenTest;

TEST_F(TweenAllocations, TimersAndRunningTweensAllocateNothingOnceThePoolHasGrown) {
  Transform keeper;
  Transform mover;
  float inPlace = 0.0f;
  int fired = 0;
  int* counter = &fired;
  // A frame of the game's kind: 100 timers started and ended, a few tagged, a move that is
  // killed, and a count-up with a per-object id that finishes the previous one first.
  auto frame = [&] {
    for (int i = 0; i < 100; ++i) {
      const TweenHandle timer =
          Tweens::MoveX(keeper, 0.0f, 0.0f).OnComplete([counter] { ++*counter; });
      if (i % 10 == 0) timer.SetId("haitAtack");
    }
    Tweens::LocalMoveZ(mover, 5.0f, 1.0f).SetId(1);
    Tweens::Kill(1);
    // An id longer than a string holds without the heap.
    Tweens::Finish({"blendshapetube", mover.GetInstanceID() + 1000000});
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f)
        .SetId("blendshapetube", mover.GetInstanceID() + 1000000);
    // A float written in place, started and ended in a frame.
    Tweens::To(inPlace, 1.0f, 0.0f).OnComplete([counter] { ++*counter; });
    Advance(1.0f / 60.0f);
  };
  frame();
  frame();
  const std::uint64_t before = AllocationCounter::count();
  for (int i = 0; i < 10; ++i) frame();
  const std::uint64_t allocations = AllocationCounter::count() - before;
  EXPECT_EQ(allocations, 0u);
  EXPECT_EQ(fired, 1212);
}

TEST_F(TweenAllocations, MoreTweensAtOnceThanEverBeforeAllocateNothingWhileTheirSlotsAreMade) {
  Transform keeper;
  auto frameOf = [&](int timers) {
    for (int i = 0; i < timers; ++i) Tweens::MoveX(keeper, 0.0f, 0.0f);
    Advance(1.0f / 60.0f);
  };
  // The first tween makes slots for many; a handful at a time is all they have run so far.
  frameOf(5);
  frameOf(5);
  const std::uint64_t before = AllocationCounter::count();
  frameOf(200);
  frameOf(200);
  EXPECT_EQ(AllocationCounter::count() - before, 0u);
}

}  // namespace
}  // namespace engine::testing
