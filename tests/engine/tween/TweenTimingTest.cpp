/*
 * Checks when tweens move, wait, loop and finish, by stepping a manager through chosen frame times
 * and comparing the driven values with ones worked out by hand. Each test starts its tweens first,
 * then advances, then reads the values and the counters that the completion and update actions
 * fill. Starting a tween moves nothing by itself; time passes only in an advance. Tests that
 * repeat a case for both float forms reset the fixture's float before each pass, because a tween
 * starts from whatever value it finds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::testing {
namespace {

using TweenTiming = TweenTest;

TEST_F(TweenTiming, ReachesItsEndAfterTheDurationAndCompletesOnce) {
  int completions = 0;
  TweenFloat(10.0f, 1.0f).OnComplete([&] { ++completions; });
  Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
  Advance(0.25f, 2);
  EXPECT_FLOAT_EQ(value, 7.5f);
  EXPECT_EQ(completions, 0);
  Advance(0.25f);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completions, 1);
  // Three frames past the end show that a finished tween has left the manager and cannot complete
  // again.
  Advance(0.25f, 3);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenTiming, GenericFormDrivesEveryValueKind) {
  int count = 0;
  glm::vec2 point(0.0f);
  glm::vec4 colour(1.0f, 1.0f, 1.0f, 1.0f);
  glm::quat turn(1.0f, 0.0f, 0.0f, 0.0f);
  const glm::quat end = glm::angleAxis(glm::radians(90.0f), glm::vec3(0.0f, 0.0f, 1.0f));
  Tweens::To([&] { return count; }, [&](int v) { count = v; }, 10, 1.0f).SetEase(Ease::Linear);
  // The point and the colour keep the default ease, so only their ends are checked; the count and
  // the turn are linear and can be predicted midway.
  Tweens::To([&] { return point; }, [&](glm::vec2 v) { point = v; }, glm::vec2(2.0f, -4.0f), 1.0f);
  Tweens::To([&] { return colour; }, [&](const glm::vec4& v) { colour = v; },
             glm::vec4(1.0f, 0.0f, 0.0f, 0.5f), 1.0f);
  Tweens::To([&] { return turn; }, [&](const glm::quat& v) { turn = v; }, end, 1.0f)
      .SetEase(Ease::Linear);
  Advance(0.27f);
  EXPECT_EQ(count, 3);  // 2.7 rounded
  EXPECT_NEAR(glm::angle(turn), glm::radians(90.0f * 0.27f), 1e-5f);
  Advance(0.73f);
  EXPECT_EQ(count, 10);
  EXPECT_EQ(point, glm::vec2(2.0f, -4.0f));
  EXPECT_EQ(colour, glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
  EXPECT_EQ(turn, end);
}

TEST_F(TweenTiming, DefaultEaseIsOutQuad) {
  // Called directly because TweenFloat would set a linear ease. Out-quad at half time is 1 - 0.5 *
  // 0.5 = 0.75, hence 7.5 of 10, where linear would give 5.
  Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 7.5f);
}

TEST_F(TweenTiming, RelativeEndIsAnOffsetFromTheValueReadAfterTheDelay) {
  value = 1.0f;
  TweenFloat(2.0f, 1.0f).SetRelative().SetDelay(0.5f);
  Advance(0.25f);
  EXPECT_EQ(value, 1.0f);
  value = 5.0f;  // changed by someone else while the tween waits
  Advance(0.25f);
  EXPECT_EQ(value, 5.0f);
  // The start is read as 5 when the delay ends, so the tween runs from 5 to 7 and stands at 6
  // halfway. A start taken at creation would run from 1 to 3.
  Advance(0.5f);
  EXPECT_FLOAT_EQ(value, 6.0f);
  Advance(0.5f);
  EXPECT_EQ(value, 7.0f);
}

// A loop lasts one second, so every second value falls on a loop's end. The last value of each
// list lies one frame past the final loop and shows that the float stays put.
struct LoopCase {
  LoopType type;
  int loops;
  std::vector<float> values;  // after each half second
};

// On the border between two restarting loops the value is already the next loop's start, 0; only
// the final loop shows its end, 2. Incremental loops have no such jump, since each starts where
// the one before ended.
TEST_F(TweenTiming, LoopTypesRestartReturnOrAddUp) {
  const LoopCase cases[] = {
      {LoopType::Restart, 3, {1, 0, 1, 0, 1, 2, 2}},
      {LoopType::Yoyo, 2, {1, 2, 1, 0, 0}},
      {LoopType::Yoyo, 3, {1, 2, 1, 0, 1, 2, 2}},
      {LoopType::Incremental, 3, {1, 2, 3, 4, 5, 6, 6}},
  };
  for (FloatForm form : kFloatForms) {
    for (const LoopCase& c : cases) {
      // The form goes in the hundreds, the loop type in the tens and the loop count in the units,
      // so one number tells which case failed.
      SCOPED_TRACE(static_cast<int>(form) * 100 + static_cast<int>(c.type) * 10 + c.loops);
      value = 0.0f;
      int completions = 0;
      TweenFloat(2.0f, 1.0f, form).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
      for (float expected : c.values) {
        Advance(0.5f);
        EXPECT_FLOAT_EQ(value, expected);
      }
      EXPECT_EQ(completions, 1);
    }
  }
}

struct LongFrameCase {
  LoopType type;
  int loops;
  float frame;  // one advance of this many seconds
  float value;
  bool finished;
};

TEST_F(TweenTiming, OneLongFrameCrossesSeveralLoopsAtOnce) {
  const LongFrameCase cases[] = {
      {LoopType::Yoyo, -1, 3.5f, 1.0f, false},         // halfway back in loop 4
      {LoopType::Yoyo, -1, 4.25f, 0.5f, false},        // a quarter into loop 5, forwards again
      {LoopType::Incremental, -1, 2.5f, 5.0f, false},  // halfway through loop 3: 4 to 6
      {LoopType::Restart, 5, 2.25f, 0.5f, false},     {LoopType::Yoyo, 3, 10.0f, 2.0f, true},
      {LoopType::Yoyo, 4, 10.0f, 0.0f, true},         {LoopType::Incremental, 3, 10.0f, 6.0f, true},
  };
  for (FloatForm form : kFloatForms) {
    for (const LongFrameCase& c : cases) {
      SCOPED_TRACE(static_cast<int>(form) * 100 + static_cast<int>(c.type) * 10 + c.loops);
      value = 0.0f;
      const TweenHandle handle = TweenFloat(2.0f, 1.0f, form).SetLoops(c.loops, c.type);
      // A frame longer than all the loops stops at the last loop's end: three yoyo loops end at 2,
      // four end back at 0, and three incremental ones at 3 * 2 = 6.
      Advance(c.frame);
      EXPECT_FLOAT_EQ(value, c.value);
      EXPECT_EQ(handle.IsActive(), !c.finished);
      // Endless tweens are still running here and would go on writing the shared float during the
      // next case.
      Tweens::KillAll();
    }
  }
}

TEST_F(TweenTiming, FrameStepsThatAddUpToTheDurationEndOnTheLastOne) {
  for (FloatForm form : kFloatForms) {
    SCOPED_TRACE(static_cast<int>(form));
    value = 0.0f;
    int completions = 0;
    TweenFloat(1.0f, 1.0f, form).OnComplete([&] { ++completions; });
    // 1/60 has no exact float value, so sixty of them need not sum to exactly 1. The tween must
    // still end on frame 60, neither one early nor one late.
    Advance(1.0f / 60.0f, 59);
    EXPECT_EQ(completions, 0);
    Advance(1.0f / 60.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(value, 1.0f);
  }
}

TEST_F(TweenTiming, InPlaceTweenReadsItsStartAfterTheDelayAndEndsExactly) {
  value = 1.0f;
  int completions = 0;
  TweenFloat(0.3f, 0.7f, FloatForm::InPlace)
      .SetRelative()
      .SetDelay(0.5f)
      .SetEase(Ease::OutBack)
      .OnComplete([&] { ++completions; });
  Advance(0.25f);
  value = 2.0f;  // changed by someone else while the tween waits
  Advance(0.25f);
  EXPECT_EQ(value, 2.0f);
  Advance(0.35f);
  // 0.35 s is half of 0.7, and the offset of 0.3 counts from the 2 found when the delay ended, not
  // from the 1 set before the tween began.
  EXPECT_FLOAT_EQ(value, 2.0f + 0.3f * EvaluateEase(Ease::OutBack, 0.5f));
  EXPECT_EQ(completions, 0);
  Advance(0.35f);
  EXPECT_EQ(value, 2.0f + 0.3f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, EaseNumberOutsideTheListPlaysLinear) {
  // This replaces the linear ease set by TweenFloat. A fall back to the default out-quad would
  // show as 4.375 after a quarter second.
  TweenFloat(10.0f, 1.0f, FloatForm::InPlace).SetEase(static_cast<Ease>(200));
  Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(TweenTiming, EndlessLoopsRunUntilCompletedAtTheEndOfTheirLoop) {
  int completions = 0;
  TweenFloat(2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo).SetId("swing").OnComplete([&] {
    ++completions;
  });
  // 200 half seconds make 100 whole loops, an even number, so the yoyo is back at 0. The 1.5 s
  // that follow are one loop forwards and half of the way back.
  Advance(0.5f, 200);
  EXPECT_FLOAT_EQ(value, 0.0f);
  Advance(0.5f, 3);
  EXPECT_FLOAT_EQ(value, 1.0f);  // halfway back in loop 101
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::Complete("swing"), 1);
  EXPECT_EQ(value, 0.0f);  // a backward loop ends at the start
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, ZeroLengthTimerThatRestartsItselfRunsOncePerAdvance) {
  Transform keeper;
  int runs = 0;
  // A named std::function lets the completion action start the next timer by calling arm again. If
  // a timer started during an advance also ran in it, this chain would never end.
  std::function<void()> arm = [&] {
    Tweens::MoveX(keeper, 0.0f, 0.0f).OnComplete([&] {
      ++runs;
      arm();
    });
  };
  arm();
  EXPECT_EQ(runs, 0);  // not before the next advance
  Advance(0.0f);
  EXPECT_EQ(runs, 1);
  Advance(1.0f / 60.0f, 2);
  EXPECT_EQ(runs, 3);
  EXPECT_EQ(manager.activeCount(), 1);
}

TEST_F(TweenTiming, ScaledTweensHoldAtTimeScaleZeroWhileUnscaledOnesGoOn) {
  float unscaled = 0.0f;
  TweenFloat(1.0f, 1.0f);
  Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUnscaledTime();
  for (int i = 0; i < 5; ++i) manager.Advance(0.0f, 0.1f);
  EXPECT_EQ(value, 0.0f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
  manager.Advance(0.5f, 0.0f);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTiming, DelayFollowsTheTweensOwnTime) {
  int completions = 0;
  TweenFloat(1.0f, 0.0f).SetDelay(1.0f).OnComplete([&] { ++completions; });
  // Five unscaled seconds pass without using up the one-second delay, which counts scaled time
  // like the tween itself. With no duration, the tween then completes in the advance that ends the
  // delay.
  for (int i = 0; i < 10; ++i) manager.Advance(0.0f, 0.5f);
  EXPECT_EQ(completions, 0);
  manager.Advance(1.0f, 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTiming, TweensAdvanceAndCompleteInStartOrder) {
  std::vector<int> order;
  float late = 0.0f;
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value because the actions run after the loop is over. The late
    // tween lasts as long as the first advance, so joining that advance would already have taken
    // it to 1.
    TweenFloat(1.0f, 0.5f).OnComplete([&order, &late, i, this] {
      order.push_back(i);
      // Started during the advance: it waits for the next one.
      if (i == 0) {
        Tweens::To([&late] { return late; }, [&late](float v) { late = v; }, 1.0f, 0.5f)
            .SetEase(Ease::Linear);
      }
    });
  }
  Advance(0.5f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(late, 0.0f);
  Advance(0.25f);
  EXPECT_FLOAT_EQ(late, 0.5f);
}

TEST_F(TweenTiming, UpdateActionRunsAfterEachWriteButNotDuringTheDelay) {
  for (FloatForm form : kFloatForms) {
    SCOPED_TRACE(static_cast<int>(form));
    value = 0.0f;
    std::vector<float> seen;
    TweenFloat(1.0f, 1.0f, form).SetDelay(0.5f).OnUpdate([&] { seen.push_back(value); });
    Advance(0.25f);
    EXPECT_TRUE(seen.empty());
    // The first of these frames uses 0.25 s to end the delay and gives the other 0.25 s to the
    // tween, hence 0.25, then 0.75, then the end.
    Advance(0.5f, 3);
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.75f, 1.0f}));
  }
}

}  // namespace
}  // namespace engine::testing
