/*
 * Checks how running tweens are found and ended: by string id, integer id or target, through
 * handles, and from inside their own actions. A selector picks tweens, and Kill, Complete or
 * Finish ends them and returns how many it reached. Tests stop a tween partway, act on it and then
 * advance further, to show that nothing fires late or twice. Others destroy a target, reuse a
 * freed slot or call Advance from within an action, where the order of events inside one pass
 * matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "tests/engine/tween/TweenTest.h"

namespace engine::testing {
namespace {

// Any engine object can be a target.
class Target final : public Object {};

using TweenControl = TweenTest;

// Kill leaves the value where it is, Complete moves it to the end and runs the completion action,
// and Finish moves it to the end without the action.
enum class Control { Kill, Complete, Finish };

struct ControlCase {
  Control control;
  float value;      // where the tween is left, halfway through when the call is made
  int completions;  // runs of the completion action
};

// Gives the three calls one shape so that the table can drive them; the result is the number of
// tweens ended.
int Apply(Control control, const TweenSelector& selector) {
  switch (control) {
    case Control::Kill:
      return Tweens::Kill(selector);
    case Control::Complete:
      return Tweens::Complete(selector);
    case Control::Finish:
      return Tweens::Finish(selector);
  }
  return 0;
}

TEST_F(TweenControl, KillStopsCompleteEndsWithActionsFinishEndsWithout) {
  const ControlCase cases[] = {
      {Control::Kill, 5.0f, 0}, {Control::Complete, 10.0f, 1}, {Control::Finish, 10.0f, 0}};
  Target target;
  // The same call by string id, by integer id and by target.
  const TweenSelector selectors[] = {TweenSelector("pulse"), TweenSelector(7),
                                     TweenSelector(target)};
  for (const ControlCase& c : cases) {
    for (int s = 0; s < 3; ++s) {
      // The tens digit is the control and the unit the selector, so 12 means Complete by target.
      SCOPED_TRACE(static_cast<int>(c.control) * 10 + s);
      value = 0.0f;
      int completions = 0;
      const TweenHandle handle = TweenFloat(10.0f, 1.0f).OnComplete([&] { ++completions; });
      // Only the selector under test is set, so a match cannot come about through one of the other
      // two.
      if (s == 0) handle.SetId("pulse");
      if (s == 1) handle.SetId(7);
      if (s == 2) handle.SetTarget(target);
      float other = 0.0f;  // never selected
      Tweens::To([&] { return other; }, [&](float v) { other = v; }, 3.0f, 1.0f).SetId("other");
      Advance(0.5f);
      EXPECT_EQ(Apply(c.control, selectors[s]), 1);
      EXPECT_FLOAT_EQ(value, c.value);
      EXPECT_EQ(completions, c.completions);
      EXPECT_FALSE(handle.IsActive());
      EXPECT_EQ(Tweens::Count("other"), 1);
      // Runs past the tween's full second, so a tween that had only been hidden would complete
      // here and raise the count.
      Advance(1.0f);
      EXPECT_EQ(completions, c.completions);
    }
  }
}

TEST_F(TweenControl, StringIdNeverEqualsTheSameIntegerId) {
  TweenFloat(1.0f, 1.0f).SetId("5");
  TweenFloat(1.0f, 1.0f).SetId(5);
  EXPECT_EQ(Tweens::Kill(5), 1);
  EXPECT_EQ(Tweens::Count("5"), 1);
  EXPECT_EQ(Tweens::Count(5), 0);
  // A string built at run time must match the literal by its text, not by its address.
  EXPECT_EQ(Tweens::Count(std::string("5")), 1);
}

TEST_F(TweenControl, PerObjectIdIsThePrefixFollowedByTheNumber) {
  TweenFloat(1.0f, 1.0f).SetId("blendshapetube", 123456);
  TweenFloat(1.0f, 1.0f).SetId("blendshapetube", -12);
  EXPECT_EQ(Tweens::Count("blendshapetube123456"), 1);
  EXPECT_EQ(Tweens::Count({"blendshapetube", 12345}), 0);
  // The joined text is what counts, so a prefix ending in 1 with 23456 finds the tween set as
  // prefix and 123456. The number 12345 above does not, since matching only the beginning is not
  // enough.
  EXPECT_EQ(Tweens::Count({"blendshapetube1", 23456}), 1);
  EXPECT_EQ(Tweens::Finish({"blendshapetube", -12}), 1);
  EXPECT_EQ(Tweens::Count("blendshapetube-12"), 0);
}

TEST_F(TweenControl, CompleteInsideTheDelayReadsTheStartFirst) {
  value = 4.0f;
  int completions = 0;
  TweenFloat(1.0f, 1.0f).SetRelative().SetDelay(2.0f).SetId("late").OnComplete([&] {
    ++completions;
  });
  Advance(0.5f);
  // After 0.5 s of a 2 s delay the tween has not begun. Its end is relative, so the start value 4
  // must be read before the end, 4 + 1 = 5, can be written.
  EXPECT_EQ(Tweens::Complete("late"), 1);
  EXPECT_EQ(value, 5.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControl, KillByIdFromAnotherCompletionStopsTweensDueInTheSamePass) {
  int shots = 0;
  // Started first, this ends in the same pass as the second tween. Its kill must reach both the
  // one already due and the one with time left.
  TweenFloat(0.0f, 0.5f).OnComplete([] { Tweens::Kill("shot"); });
  TweenFloat(0.0f, 0.5f).SetId("shot").OnComplete([&] { ++shots; });
  TweenFloat(0.0f, 2.0f).SetId("shot").OnComplete([&] { ++shots; });
  Advance(0.5f);
  Advance(1.0f, 3);
  EXPECT_EQ(shots, 0);
  EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenControl, TweenCanEndItselfFromItsOwnActions) {
  int completions = 0;
  // Ends the tween in the middle of its own update, so the value jumps to 1 after a quarter of the
  // time and the completion runs once.
  TweenFloat(1.0f, 1.0f).SetId("self").OnUpdate([] { Tweens::Complete("self"); }).OnComplete([&] {
    ++completions;
    Tweens::Complete("self");  // already ended: nothing more
  });
  Advance(0.25f);
  EXPECT_EQ(value, 1.0f);
  EXPECT_EQ(completions, 1);

  // The value is 1 from the run above, so the first step to halfway writes 1.5, and the kill must
  // then prevent both further writes and the completion.
  TweenFloat(2.0f, 1.0f).SetId("self").OnUpdate([] { Tweens::Kill("self"); }).OnComplete([&] {
    ++completions;
  });
  Advance(0.5f, 4);
  EXPECT_FLOAT_EQ(value, 1.5f);  // wrote once, then killed itself
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenControl, CompleteLeavesTweensStartedByItsActionsRunning) {
  int completions = 0;
  // The new tween takes the same id while Complete is still at work. It must be left out of that
  // call, or it would be ended as soon as it was started.
  TweenFloat(1.0f, 1.0f).SetId("step").OnComplete([&] {
    ++completions;
    TweenFloat(2.0f, 1.0f).SetId("step");
  });
  EXPECT_EQ(Tweens::Complete("step"), 1);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Count("step"), 1);
}

TEST_F(TweenControl, StaleHandleIsIgnoredAndNeverTouchesTheTweenThatReusedItsSlot) {
  // With no duration it ends at the next advance, which frees its slot for the tween below.
  const TweenHandle old = TweenFloat(1.0f, 0.0f);
  Advance(0.1f);
  ASSERT_FALSE(old.IsActive());
  int completions = 0;
  const TweenHandle fresh =
      TweenFloat(2.0f, 1.0f).SetId("fresh").OnComplete([&] { ++completions; });
  // Setters on a stale handle do nothing but can still be chained. Had the delay of 5 s reached
  // the fresh tween, that one could not finish in the second that follows.
  old.SetId("stale").SetDelay(5.0f).OnComplete([] { FAIL() << "stale handle reached a tween"; });
  EXPECT_FALSE(old.IsActive());
  EXPECT_EQ(Tweens::Count("stale"), 0);
  EXPECT_EQ(Tweens::Count("fresh"), 1);
  Advance(1.0f);
  EXPECT_EQ(value, 2.0f);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(fresh.IsActive());
}

TEST_F(TweenControl, DestroyedTargetDropsItsTweensSilently) {
  auto target = std::make_unique<Target>();
  int writes = 0;
  int completions = 0;
  // Ids 0 and 1 allow one tween to be addressed after the target is gone while the other is left
  // to the advance.
  for (int i = 0; i < 2; ++i) {
    Tweens::To([] { return 0.0f; }, [&](float) { ++writes; }, 1.0f, 1.0f)
        .SetTarget(*target)
        .SetId(i)
        .OnComplete([&] { ++completions; });
  }
  Advance(0.25f);
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(Tweens::Count(*target), 2);
  target.reset();
  // Dropped tweens stop counting as soon as the target is destroyed, before any advance has run.
  EXPECT_EQ(manager.activeCount(), 0);
  EXPECT_EQ(Tweens::Complete(0), 0);  // dropped, not completed
  Advance(1.0f, 2);                   // the other one is dropped by the advance
  EXPECT_EQ(writes, 2);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenControl, InPlaceTweenStopsWritingOnceItsTargetIsDestroyed) {
  auto target = std::make_unique<Target>();
  int completions = 0;
  // This form writes straight into value, which outlives the target, so the target's lifetime
  // alone decides when writing has to stop.
  TweenFloat(1.0f, 1.0f, FloatForm::InPlace).SetTarget(*target).OnComplete([&] { ++completions; });
  Advance(0.25f);
  EXPECT_FLOAT_EQ(value, 0.25f);
  target.reset();
  // A marker that no tween from 0 to 1 would write, so a late write shows.
  value = -1.0f;
  Advance(0.25f, 4);
  EXPECT_EQ(value, -1.0f);
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(manager.activeCount(), 0);
}

TEST_F(TweenControl, HandlesStillReachTheirTweensAfterEndedOnesAreRecycled) {
  // Short and long tweens interleaved: the short ones end and leave gaps that are closed.
  float values[4] = {};
  TweenHandle handles[4];
  for (int i = 0; i < 4; ++i) {
    // Tweens 0 and 2 last 0.1 s, and 1 and 3 last a full second.
    handles[i] = Tweens::To(values[i], 1.0f, i % 2 == 0 ? 0.1f : 1.0f).SetEase(Ease::Linear);
  }
  Advance(0.2f);
  ASSERT_FALSE(handles[0].IsActive());
  ASSERT_FALSE(handles[2].IsActive());
  std::vector<int> completed;
  // Set only after the gaps have closed, so these calls succeed only if a handle still finds its
  // own tween in its new place.
  handles[1].SetId("second").OnComplete([&] { completed.push_back(1); });
  handles[3].SetLoops(2, LoopType::Yoyo).OnComplete([&] { completed.push_back(3); });
  // New tweens take the freed slots and must not be confused with the survivors.
  float late = 0.0f;
  Tweens::To(late, 1.0f, 0.5f).SetEase(Ease::Linear).SetId("late").OnComplete([&] {
    completed.push_back(9);
  });
  EXPECT_EQ(Tweens::Count("second"), 1);
  // The survivors have now run 0.2 + 0.3 = 0.5 s of 1 s, and the late one 0.3 s of 0.5 s, which is
  // 0.6.
  Advance(0.3f);
  EXPECT_FLOAT_EQ(values[1], 0.5f);
  EXPECT_FLOAT_EQ(values[3], 0.5f);
  EXPECT_FLOAT_EQ(late, 0.6f);
  // Both completions fall within this step. The late tween is due 0.3 s earlier, yet the actions
  // run in the order the tweens were started, so 1 comes before 9.
  Advance(0.5f);
  EXPECT_EQ(completed, (std::vector<int>{1, 9}));
  EXPECT_EQ(values[3], 1.0f);  // turning back
  Advance(1.0f);
  EXPECT_EQ(completed, (std::vector<int>{1, 9, 3}));
  EXPECT_EQ(values[3], 0.0f);
}

TEST_F(TweenControl, KillAllEndsEveryTweenWithoutActions) {
  int completions = 0;
  for (int i = 0; i < 4; ++i) {
    // Delays from 0 to 0.3 s put the four at different points when KillAll comes at 0.5 s.
    TweenFloat(1.0f, 1.0f).SetDelay(0.1f * i).OnComplete([&] { ++completions; });
  }
  Advance(0.5f);
  Tweens::KillAll();
  Advance(1.0f);
  EXPECT_EQ(manager.activeCount(), 0);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenControl, AdvanceFromInsideAnActionIsRefused) {
  LogCapture log;
  int completions = 0;
  TweenFloat(1.0f, 0.0f).OnComplete([&] {
    ++completions;
    // Would advance the tweens while the outer pass is still going through them. The call is
    // refused with one logged error, and the outer pass goes on to complete the second tween.
    manager.Advance(1.0f, 1.0f);
  });
  TweenFloat(1.0f, 0.0f).OnComplete([&] { ++completions; });
  Advance(0.1f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::testing
