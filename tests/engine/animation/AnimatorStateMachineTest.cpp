/*
 * Checks how parameters, triggers and exit times move the animator between states, using the
 * fixture's character machine. Tests set parameters or jump to a state with Play, then advance the
 * pass, since transitions are taken there and not in the setters. The last test builds a
 * controller by itself and checks that it refuses faulty entries. Its transitions have no
 * cross-fade, so a new state is current as soon as its pass ends.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "tests/engine/animation/AnimatorFixture.h"

namespace engine::testing {
namespace {

class AnimatorStateMachine : public AnimatorTest {
 protected:
  AnimatorStateMachine() { animator.SetRuntimeController(GorgonController()); }
};

// The clips hold the hips at a different x for each state, so position 1 proves Running and 2
// proves Win.
TEST_F(AnimatorStateMachine, BoolStartsTheRunAndATriggerEndsIt) {
  Advance(0.1f);
  EXPECT_TRUE(animator.IsInState("Idle"));
  animator.SetBool("Running", true);
  Advance(0.1f);
  EXPECT_TRUE(animator.IsInState("Running"));
  EXPECT_EQ(hips.localPosition().x, 1.0f);

  animator.SetTrigger("Win");
  Advance(0.1f);
  EXPECT_EQ(animator.GetCurrentStateName(), "Win");
  EXPECT_EQ(hips.localPosition().x, 2.0f);
}

TEST_F(AnimatorStateMachine, TriggerIsConsumedByTheTransitionThatUsesIt) {
  animator.Play("Running");
  animator.SetTrigger("Lose");
  Advance(0.1f);
  ASSERT_TRUE(animator.IsInState("Lose"));

  animator.Play("Running");
  // If the trigger were still set, the any-state transition to Lose would be taken in these
  // frames.
  Advance(0.1f, 3);
  EXPECT_TRUE(animator.IsInState("Running"));
}

TEST_F(AnimatorStateMachine, UnusedTriggerWaitsUntilUsedOrReset) {
  animator.SetTrigger("Evolve");  // Idle has no transition that tests it
  Advance(0.1f, 2);
  ASSERT_TRUE(animator.IsInState("Idle"));
  animator.SetBool("Running", true);
  // Two frames, as the way to Evolve takes two transitions: Idle to Running, then Running to
  // Evolve.
  Advance(0.1f, 2);
  EXPECT_TRUE(animator.IsInState("Evolve"));

  animator.Play("Idle");
  animator.SetTrigger("Evolve");
  animator.ResetTrigger("Evolve");
  // The bool is still true, so Idle moves on to Running; there the reset trigger no longer leads
  // to Evolve.
  Advance(0.1f, 3);
  EXPECT_TRUE(animator.IsInState("Running"));
}

TEST_F(AnimatorStateMachine, ExitTimeLeavesAtTheEndOfTheClip) {
  animator.Play("Running");
  animator.SetTrigger("Evolve");
  Advance(0.25f);
  ASSERT_TRUE(animator.IsInState("Evolve"));

  // Evolve already stood at 0.25 after the frame that entered it, so two more frames bring it to
  // 0.75.
  Advance(0.25f, 2);
  EXPECT_TRUE(animator.IsInState("Evolve"));
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
  Advance(0.25f, 2);
  EXPECT_TRUE(animator.IsInState("Running"));
}

TEST_F(AnimatorStateMachine, SpeedScalesThePaceAndZeroHolds) {
  animator.Play("Running");
  animator.SetSpeed(2.0f);
  Advance(0.1f);
  // 0.1 s at double speed is 0.2 s, a fifth of the one-second clip.
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.2f);
  animator.SetSpeed(0.0f);
  Advance(0.1f);
  EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.2f);
}

TEST_F(AnimatorStateMachine, UnknownNamesAreReportedOnceAndChangeNothing) {
  LogCapture log;
  for (int frame = 0; frame < 3; ++frame) {
    animator.SetBool("Win", true);  // a trigger, not a bool
    animator.SetTrigger("Jump");
    Advance(0.1f);
  }
  animator.Play("Fly");
  // Three frames with two bad calls each log two errors, one per name. The unknown state of Play
  // is a warning and is not in this count.
  EXPECT_EQ(log.Count(LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no bool parameter 'Win'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "SetTrigger: no trigger parameter 'Jump'"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Play: no state 'Fly'"));
  EXPECT_TRUE(animator.IsInState("Idle"));
}

TEST(AnimatorControllerBuild, RefusesUnknownStatesAndParameters) {
  LogCapture log;
  AnimatorController controller;
  controller.AddBool("Running");
  controller.AddState("Idle", nullptr);
  EXPECT_FALSE(controller.AddState("Idle", nullptr));
  EXPECT_FALSE(controller.AddTransition("Idle", {.to = "Run"}));
  EXPECT_FALSE(controller.AddTransition("Run", {.to = "Idle"}));
  EXPECT_FALSE(controller.AddAnyStateTransition(
      {.to = "Idle", .conditions = {AnimatorCondition::If("Go")}}));
  // One each for the duplicate state, the missing target, the missing source and the undeclared
  // parameter.
  EXPECT_EQ(log.Count(LogLevel::Error), 4);
  EXPECT_TRUE(controller.states()[0].transitions.empty());
  EXPECT_TRUE(controller.anyStateTransitions().empty());
}

}  // namespace
}  // namespace engine::testing
